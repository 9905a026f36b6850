#include <gtest/gtest.h>

#include "simulator/Faults.h"
#include "simulator/Options.h"
#include "simulator/RequestLog.h"
#include "simulator/UsmUser.h"

namespace options_test {

using namespace kswsim;

TEST(Options, DefaultsMeetTheModulesDefaultSettings) {
    Options options = parseOptions({});
    EXPECT_EQ(options.readCommunity, "quiver");
    EXPECT_EQ(options.writeCommunity, "lantern");
    EXPECT_EQ(options.address, "127.0.0.1");
    EXPECT_EQ(options.port, 0);
}

TEST(Options, ReadsEveryOption) {
    Options options = parseOptions({"--port", "1161", "--data", "a.data", "--data", "b.data", "--community-read", "r",
                                    "--community-write", "w", "--user", "u:md5:password:des:password", "--engine-id",
                                    "0x8000FADF0401", "--log", "log.json", "--fault", "drop:3"});
    EXPECT_EQ(options.port, 1161);
    EXPECT_EQ(options.dataFiles, (std::vector<std::string>{"a.data", "b.data"}));
    EXPECT_EQ(options.readCommunity, "r");
    EXPECT_EQ(options.writeCommunity, "w");
    EXPECT_EQ(options.engineId, std::string("\x80\x00\xFA\xDF\x04\x01", 6));
    EXPECT_EQ(options.logPath, "log.json");
    EXPECT_EQ(options.faults, std::vector<std::string>{"drop:3"});
    EXPECT_EQ(parseOptions({"--address", "192.0.2.1"}).address, "192.0.2.1");
    EXPECT_TRUE(parseOptions({"--help"}).help);
    EXPECT_TRUE(parseOptions({"-h"}).help);
}

TEST(Options, RefusesBadOptions) {
    for (auto args : std::vector<std::vector<std::string>>{
             {"--port", "70000"}, {"--port"}, {"--colour", "red"}, {"--engine-id", "0x80"}, {"stray"}})
        EXPECT_THROW(parseOptions(args), UsageError) << args[0];
}

TEST(Options, UserSpecs) {
    UsmUser user = parseUserSpec("alice:sha:authpass1:idea:privpass1");
    EXPECT_EQ(user.authProtocol, 3);
    EXPECT_EQ(user.privProtocol, 9);
    EXPECT_EQ(user.level(), 3);
    EXPECT_EQ(parseUserSpec("bob:none::none:").level(), 1);
    EXPECT_EQ(parseUserSpec("carol:md5:authpass1:none:").level(), 2);
    for (const char* spec : {"dave:SHA:authpass1:DES:privpass1", "dave:Sha:authpass1:des:privpass1"}) {
        UsmUser typed = parseUserSpec(spec);
        EXPECT_EQ(typed.authProtocol, 3) << spec;
        EXPECT_EQ(typed.privProtocol, 2) << spec;
    }
    EXPECT_EQ(parseUserSpec("erin:MD5:authpass1:IDEA:privpass1").privProtocol, 9);
    for (const char* bad : {"alice", "alice:sha1:authpass1:des:privpass1", "alice:none::des:privpass1",
                            "alice:md5:short:none:", ":md5:authpass1:none:"})
        EXPECT_THROW(parseUserSpec(bad), UserSpecError) << bad;
}

TEST(Faults, ParsesSpecs) {
    Faults faults;
    faults.add("error:5@1.3.6.1.2.1.1");
    faults.add("delay:250");
    faults.add("delay:900@1.3.6.1.2.1.2");
    faults.add("drop:3");
    faults.add("duplicate");
    faults.add("counter:10@1.3.6.1.2.1.2.2.1.10");
    faults.add("setdelay:3000@1.3.6.1.2.1.4");
    faults.add("hold@1.3.6.1.2.1.5");
    faults.add("hold:2@1.3.6.1.2.1.6");
    faults.add("sethold@1.3.6.1.2.1.7");
    EXPECT_EQ(faults.holds[0].answered, 0u);
    EXPECT_EQ(faults.holds[1].answered, 2u);
    EXPECT_TRUE(faults.holdCovers(1, {*parseOid("1.3.6.1.2.1.1.1.0"), *parseOid("1.3.6.1.2.1.6.4.0")}, false));
    EXPECT_FALSE(faults.holdCovers(1, {*parseOid("1.3.6.1.2.1.5.1.0")}, false));
    // A held action holds the SET that starts it, never a read of it.
    EXPECT_TRUE(faults.holdCovers(2, {*parseOid("1.3.6.1.2.1.7.1.0")}, true));
    EXPECT_FALSE(faults.holdCovers(2, {*parseOid("1.3.6.1.2.1.7.1.0")}, false));
    EXPECT_EQ(faults.errors[0].status, ErrorStatus::genErr);
    EXPECT_EQ(faults.dropEvery, 3u);
    EXPECT_EQ(faults.copies, 2u);
    EXPECT_EQ(faults.counters[0].step, 10u);
    EXPECT_EQ(faults.delayFor({*parseOid("1.3.6.1.2.1.1.1.0")}, false).count(), 250);
    EXPECT_EQ(faults.delayFor({*parseOid("1.3.6.1.2.1.2.1.0")}, false).count(), 900);
    // A busy action delays the SET that starts it, never a read of it.
    EXPECT_EQ(faults.delayFor({*parseOid("1.3.6.1.2.1.4.1.0")}, false).count(), 250);
    EXPECT_EQ(faults.delayFor({*parseOid("1.3.6.1.2.1.4.1.0")}, true).count(), 3000);
    auto error = faults.errorFor({*parseOid("1.3.6.1.2.1.2.1.0"), *parseOid("1.3.6.1.2.1.1.3.0")}, false);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->second, 2);
    // A refused write refuses the SET alone: reads of the object are answered.
    faults.add("seterror:noAccess@1.3.6.1.2.1.3");
    EXPECT_FALSE(faults.errorFor({*parseOid("1.3.6.1.2.1.3.1.0")}, false));
    ASSERT_TRUE(faults.errorFor({*parseOid("1.3.6.1.2.1.3.1.0")}, true));
    EXPECT_EQ(faults.errorFor({*parseOid("1.3.6.1.2.1.3.1.0")}, true)->first, ErrorStatus::noAccess);
    // A refused read refuses reads alone: SETs of the object are answered.
    faults.add("geterror:genErr@1.3.6.1.2.1.5");
    EXPECT_FALSE(faults.errorFor({*parseOid("1.3.6.1.2.1.5.1.0")}, true));
    ASSERT_TRUE(faults.errorFor({*parseOid("1.3.6.1.2.1.5.1.0")}, false));
    EXPECT_EQ(faults.errorFor({*parseOid("1.3.6.1.2.1.5.1.0")}, false)->first, ErrorStatus::genErr);
    for (const char* bad :
         {"error:genErr", "error:bogus@1.3", "drop:0", "delay:x", "explode", "counter:1", "setdelay:10", "hold:1",
          "hold:x@1.3", "seterror:noError@1.3", "seterror:noAccess", "geterror:noError@1.3", "geterror:genErr"})
        EXPECT_THROW(faults.add(bad), FaultSpecError) << bad;
}

TEST(RequestLog, EscapesTextForJson) {
    EXPECT_EQ(RequestLog::json("a\"b\\c\n\x01\xff"), "\"a\\\"b\\\\c\\u000a\\u0001\\u00ff\"");
}

} // namespace options_test
