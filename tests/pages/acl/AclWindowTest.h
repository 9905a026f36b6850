#pragma once
// An ACL window opened against kswsim with the ACL data, with the
// shortcuts the profile and rule window tests share.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AclAgent.h"
#include "WindowFixture.h"
#include "vcl/Testing.h"

namespace acltest {

template <class Window> class AclWindowTest : public guitest::WindowFixture<Window> {
public:
    AclWindowTest(const char* entry, const std::string& extra, std::function<std::unique_ptr<Window>()> open)
        : guitest::WindowFixture<Window>(AclData(extra), std::move(open)), entry(entry) {}
    int Rows() const { return this->form->ListView1->Items()->Count(); }
    std::vector<std::string> Written() const { return Sets(this->agent, entry); }
    void Type(int column, const std::string& text) { vcl::testing::typeText(this->form->Edit(column), text); }
    void Choose(int column, int item) { vcl::testing::selectItem(this->form->Choice(column), item); }
    bool Enabled(int column) const { return this->form->Control(column)->Enabled(); }

    const std::string entry;
};

} // namespace acltest
