#pragma once
// A profile window opened against kswsim with the ACL data, with the
// shortcuts its tests use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AclWindowTest.h"
#include "PageFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/acl/AclProfileForm.h"
#include "pages/acl/AclProfiles.h"

namespace acltest {

using Texts = std::vector<std::string>;

class ProfileWindowTest : public AclWindowTest<TAclProfileForm> {
protected:
    ProfileWindowTest(const AclProfileLayout& layout, const char* entry, const std::string& extra = "")
        : AclWindowTest(entry, extra, [&layout] { return std::make_unique<TAclProfileForm>(nullptr, &layout); }),
          layout(layout) {}

    const AclProfileLayout& layout;
};

} // namespace acltest
