#include "simulator/V3Engine.h"

#include <algorithm>
#include <cstdlib>

#include "netlyx/asn1.h"
#include "netlyx/auth_priv.h"
#include "netlyx/v3status.h"
#include "simulator/PduCoding.h"

namespace kswsim {

namespace {

constexpr int32_t kTimeWindow = 150; // seconds
constexpr uint8_t kFlagAuth = 1, kFlagPriv = 2, kFlagReportable = 4;
constexpr size_t kMacLength = AP_MAC_LENGTH;

// The objects that reports carry, by statistic.
const Oid kStatOids[] = {
    {1, 3, 6, 1, 6, 3, 15, 1, 1, 1, 0}, // usmStatsUnsupportedSecLevels
    {1, 3, 6, 1, 6, 3, 15, 1, 1, 2, 0}, // usmStatsNotInTimeWindows
    {1, 3, 6, 1, 6, 3, 15, 1, 1, 3, 0}, // usmStatsUnknownUserNames
    {1, 3, 6, 1, 6, 3, 15, 1, 1, 4, 0}, // usmStatsUnknownEngineIDs
    {1, 3, 6, 1, 6, 3, 15, 1, 1, 5, 0}, // usmStatsWrongDigests
    {1, 3, 6, 1, 6, 3, 15, 1, 1, 6, 0}, // usmStatsDecryptionErrors
    {1, 3, 6, 1, 6, 3, 11, 2, 1, 1, 0}, // snmpUnknownSecurityModels
    {1, 3, 6, 1, 6, 3, 11, 2, 1, 2, 0}, // snmpInvalidMsgs
};

const uint8_t* bytesOf(const std::string& text) { return reinterpret_cast<const uint8_t*>(text.data()); }

// The PDU inside a scoped PDU, with the context engine ID and name.
std::optional<AgentPdu> parseScopedPdu(const uint8_t* data, size_t length, std::string& contextEngineId,
                                       std::string& contextName) {
    BerReader reader(data, length);
    auto scoped = reader.enter(BER_SEQUENCE);
    if (!scoped)
        return std::nullopt;
    auto contextEngine = scoped->octets();
    auto context = scoped->octets();
    if (!contextEngine || !context)
        return std::nullopt;
    contextEngineId = *contextEngine;
    contextName = *context;
    PduRecord record(snmp_pdu_create(0));
    auto left = static_cast<int32_t>(scoped->left());
    if (snmp_parse_pdu(record.get(), scoped->position(), &left, false) != 0)
        return std::nullopt;
    return fromRecord(*record);
}

} // namespace

struct V3Engine::Received {
    int32_t msgId = 0;
    int32_t maxSize = 0;
    uint8_t flags = 0;
    std::string engineId;
    int32_t boots = 0;
    int32_t time = 0;
    std::string userName;
    std::string authParams;
    size_t authOffset = 0; // of the authentication parameters in the datagram
    std::string privParams;
    const uint8_t* data = nullptr; // msgData
    size_t dataLength = 0;
    int32_t requestId = 0; // for reports, when the scoped PDU is readable
    std::string contextName;

    int level() const { return flags & kFlagPriv ? 3 : flags & kFlagAuth ? 2 : 1; }
};

V3Engine::V3Engine(std::string engineId, uint32_t boots, std::vector<UsmUser> users)
    : engineId_(std::move(engineId)), boots_(boots), users_(std::move(users)),
      started_(std::chrono::steady_clock::now()) {
    apInit(boots_);
    for (auto& user : users_)
        if (!localiseKeys(user, engineId_))
            throw UserSpecError("cannot derive the keys of user " + user.name);
}

int32_t V3Engine::engineTime() const {
    auto elapsed = std::chrono::steady_clock::now() - started_;
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
}

const UsmUser* V3Engine::findUser(const std::string& name) const {
    auto found = std::find_if(users_.begin(), users_.end(), [&](const UsmUser& user) { return user.name == name; });
    return found == users_.end() ? nullptr : &*found;
}

V3Outcome V3Engine::receive(const Bytes& datagram) {
    V3Outcome outcome;
    auto refuse = [&](Stat stat, const char* why) {
        if (stat != StatCount)
            ++stats_[stat];
        outcome.refusal = why;
        return outcome;
    };
    BerReader top(datagram.data(), datagram.size());
    auto message = top.enter(BER_SEQUENCE);
    if (!message || top.left() != 0)
        return refuse(InvalidMsgs, "malformed SNMPv3 message");
    auto version = message->integer();
    auto global = message->enter(BER_SEQUENCE);
    if (!version || *version != 3 || !global)
        return refuse(InvalidMsgs, "malformed SNMPv3 message");

    Received in;
    auto msgId = global->integer();
    auto maxSize = global->integer();
    auto flags = global->octets();
    auto model = global->integer();
    if (!msgId || !maxSize || !flags || flags->size() != 1 || !model || *maxSize < 484)
        return refuse(InvalidMsgs, "malformed SNMPv3 header");
    if (*model != SNMP_SECURITY_MODEL_USM)
        return refuse(UnknownSecurityModels, "unknown security model");
    in.msgId = *msgId;
    in.maxSize = *maxSize;
    in.flags = static_cast<uint8_t>((*flags)[0]);

    const uint8_t* securityStart = nullptr;
    auto security = message->octets(securityStart);
    if (!security)
        return refuse(InvalidMsgs, "malformed security parameters");
    BerReader securityReader(securityStart, security->size());
    auto parameters = securityReader.enter(BER_SEQUENCE);
    const uint8_t* authStart = nullptr;
    std::optional<std::string> engineId, userName, authParams, privParams;
    std::optional<int32_t> boots, time;
    if (parameters) {
        engineId = parameters->octets();
        boots = parameters->integer();
        time = parameters->integer();
        userName = parameters->octets();
        authParams = parameters->octets(authStart);
        privParams = parameters->octets();
    }
    if (!engineId || !boots || !time || !userName || !authParams || !privParams)
        return refuse(InvalidMsgs, "malformed security parameters");
    in.engineId = *engineId;
    in.boots = *boots;
    in.time = *time;
    in.userName = *userName;
    in.authParams = *authParams;
    in.authOffset = static_cast<size_t>(authStart - datagram.data());
    in.privParams = *privParams;
    in.data = message->position();
    in.dataLength = message->left();
    if ((in.flags & kFlagPriv) && !(in.flags & kFlagAuth))
        return refuse(InvalidMsgs, "privacy without authentication");
    if (!(in.flags & kFlagPriv)) {
        std::string contextEngineId;
        if (auto pdu = parseScopedPdu(in.data, in.dataLength, contextEngineId, in.contextName))
            in.requestId = pdu->requestId;
    }

    if (in.engineId != engineId_)
        return report(in, UnknownEngineIDs, nullptr, "unknown engine ID");
    const UsmUser* user = findUser(in.userName);
    if (!user)
        return report(in, UnknownUserNames, nullptr, "unknown user");
    // The agent has no access control that could tell what a lower level
    // may see, so a user is served at its own level only.
    if (in.level() != user->level())
        return report(in, UnsupportedSecLevels, nullptr, "unsupported security level");
    if (in.flags & kFlagAuth) {
        Bytes copy = datagram;
        if (in.authParams.size() != kMacLength ||
            apAuthenticateIncomingMsg(user->authProtocol, bytesOf(user->authKey), copy.data(),
                                      static_cast<int>(copy.size()), copy.data() + in.authOffset) != SNMPv3_USM_OK)
            return report(in, WrongDigests, nullptr, "wrong digest");
        int32_t now = engineTime();
        if (in.boots != static_cast<int32_t>(boots_) || in.time > now + kTimeWindow || in.time < now - kTimeWindow)
            return report(in, NotInTimeWindows, user, "not in time window");
    }

    Bytes plaintext;
    const uint8_t* scoped = in.data;
    size_t scopedLength = in.dataLength;
    if (in.flags & kFlagPriv) {
        BerReader reader(in.data, in.dataLength);
        auto cipher = reader.octets();
        int length = cipher ? static_cast<int>(cipher->size()) : 0;
        plaintext.resize(static_cast<size_t>(length) + 16);
        int plainLength = static_cast<int>(plaintext.size());
        if (!cipher || in.privParams.size() != AP_SALT_LENGTH ||
            apDecryptData(user->privProtocol, bytesOf(user->privKey), bytesOf(*cipher), length, plaintext.data(),
                          &plainLength, bytesOf(in.privParams)) != SNMPv3_USM_OK ||
            plainLength == 0 || plaintext[0] != BER_SEQUENCE)
            return report(in, DecryptionErrors, nullptr, "decryption error");
        scoped = plaintext.data();
        scopedLength = static_cast<size_t>(plainLength);
    }
    V3Request request;
    auto pdu = parseScopedPdu(scoped, scopedLength, request.contextEngineId, request.contextName);
    // Unreadable plaintext most likely comes from a wrong privacy key.
    if (!pdu && (in.flags & kFlagPriv))
        return report(in, DecryptionErrors, nullptr, "decryption error");
    if (!pdu)
        return refuse(InvalidMsgs, "malformed scoped PDU");
    request.pdu = std::move(*pdu);
    request.user = user;
    request.level = in.level();
    request.msgId = in.msgId;
    request.maxSize = static_cast<size_t>(in.maxSize);
    outcome.request = std::move(request);
    return outcome;
}

V3Outcome V3Engine::report(const Received& message, Stat stat, const UsmUser* authenticatedAs, const std::string& why) {
    V3Outcome outcome;
    ++stats_[stat];
    outcome.refusal = why;
    if (!(message.flags & kFlagReportable))
        return outcome;
    AgentPdu pdu;
    pdu.type = PduType::Report;
    pdu.requestId = message.requestId;
    pdu.bindings.push_back({kStatOids[stat], SimValue::unsignedOf(SmiType::Counter32, stats_[stat])});
    // A report about the time window is authenticated, so that the
    // requester can trust the boots and time it carries.
    int level = authenticatedAs ? 2 : 1;
    outcome.report = encode(message.msgId, level, authenticatedAs, message.userName, engineId_, message.contextName,
                            pdu, static_cast<size_t>(std::max(message.maxSize, 484)));
    return outcome;
}

std::optional<Bytes> V3Engine::encodeResponse(const V3Request& request, const AgentPdu& reply, size_t capacity) {
    return encode(request.msgId, request.level, request.user, request.user->name, request.contextEngineId,
                  request.contextName, reply, capacity);
}

std::optional<Bytes> V3Engine::encode(int32_t msgId, int level, const UsmUser* user, const std::string& userName,
                                      const std::string& contextEngineId, const std::string& contextName,
                                      const AgentPdu& pdu, size_t capacity) {
    auto pduBytes = encodePdu(pdu);
    if (!pduBytes)
        return std::nullopt;
    Bytes contextEngine = berOctets(contextEngineId), context = berOctets(contextName);
    Bytes scoped = berElement(BER_SEQUENCE, concat({&contextEngine, &context, &*pduBytes}));

    Bytes salt, msgData = scoped;
    if (level == 3) {
        Bytes cipher(scoped.size() + 16);
        int cipherLength = static_cast<int>(cipher.size());
        salt.resize(AP_SALT_LENGTH);
        if (apEncryptData(user->privProtocol, bytesOf(user->privKey), scoped.data(), static_cast<int>(scoped.size()),
                          cipher.data(), &cipherLength, salt.data()) != SNMPv3_USM_OK)
            return std::nullopt;
        cipher.resize(static_cast<size_t>(cipherLength));
        msgData = berOctets(cipher);
    }

    Bytes engine = berOctets(engineId_), boots = berInteger(static_cast<int32_t>(boots_)),
          time = berInteger(engineTime()), name = berOctets(userName),
          auth = berOctets(Bytes(level >= 2 ? kMacLength : 0, 0)), priv = berOctets(salt);
    Bytes parameters = berElement(BER_SEQUENCE, concat({&engine, &boots, &time, &name, &auth, &priv}));
    Bytes security = berOctets(parameters);

    auto flags = static_cast<uint8_t>(level == 3 ? kFlagAuth | kFlagPriv : level == 2 ? kFlagAuth : 0);
    Bytes id = berInteger(msgId), maxSize = berInteger(static_cast<int32_t>(kMaxDatagram)),
          flagOctet = berOctets(Bytes{flags}), model = berInteger(SNMP_SECURITY_MODEL_USM);
    Bytes global = berElement(BER_SEQUENCE, concat({&id, &maxSize, &flagOctet, &model}));
    Bytes version = berInteger(3);
    Bytes content = concat({&version, &global, &security, &msgData});
    Bytes message = berElement(BER_SEQUENCE, content);
    if (message.size() > capacity)
        return std::nullopt;

    if (level >= 2) {
        // The MAC goes into the content of the authentication parameters:
        // past the headers around them and the elements before them.
        auto header = [](const Bytes& element, size_t contentSize) { return element.size() - contentSize; };
        size_t before = engine.size() + boots.size() + time.size() + name.size();
        size_t macOffset = header(message, content.size()) + version.size() + global.size() +
                           header(security, parameters.size()) +
                           header(parameters, before + auth.size() + priv.size()) + before + header(auth, kMacLength);
        if (apAuthenticateOutgoingMsg(user->authProtocol, bytesOf(user->authKey), message.data(),
                                      static_cast<int>(message.size()), message.data() + macOffset) != SNMPv3_USM_OK)
            return std::nullopt;
    }
    return message;
}

} // namespace kswsim
