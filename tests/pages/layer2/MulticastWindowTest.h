#pragma once
// A multicast window of the IGMP or the MLD family, opened on the single
// switch against kswsim with its data, with the shortcuts its tests use.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "VlanAgent.h"
#include "WindowFixture.h"
#include "gui/PortListTableForm.h"
#include "gui/StackingPortUitForm.h"

namespace mcasttest {

using Texts = std::vector<std::string>;

template <class Window, class Family> class MulticastWindowTest : public guitest::WindowFixture<Window> {
protected:
    explicit MulticastWindowTest(const Family* family, const std::string& extra = "")
        : guitest::WindowFixture<Window>(guitest::SwitchData(extra),
                                         [this, family] { return std::make_unique<Window>(nullptr, main, family); }) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    // The window goes before the services it holds on to.
    ~MulticastWindowTest() override { this->form.reset(); }

    int Rows() const { return this->form->ListView1->Items()->Count(); }
    // The box of a port (from 1) in one of the window's port pickers.
    TCheckBox* Box(int picker, int port) const {
        return (*this->form->PortPickers.at(static_cast<std::size_t>(picker))
                     ->PortBoxes)[static_cast<std::size_t>(port - 1)];
    }
    // The sets logged under the table's entry, values of octets in hex.
    Texts Written(const std::string& entry) const { return vlantest::Sets(this->agent, entry); }

    FakeMainServices main;
};

} // namespace mcasttest
