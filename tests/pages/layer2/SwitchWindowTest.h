#pragma once
// A VLAN window opened on the single switch against kswsim with its data,
// with the shortcuts its tests use.
#include <cstddef>
#include <string>

#include "VlanAgent.h"
#include "WindowFixture.h"
#include "gui/StackingPortUitForm.h"
#include "vcl/Testing.h"

namespace vlantest {

template <class Window> class SwitchWindowTest : public guitest::UnitWindowFixture<Window> {
protected:
    explicit SwitchWindowTest(const std::string& extra = "") : guitest::UnitWindowFixture<Window>(SwitchData(extra)) {}
    int Rows() const { return this->form->ListView1->Items()->Count(); }
    // The box of a port (from 1) in one of the window's port pickers.
    TCheckBox* Box(int picker, int port) const {
        return (
            *this->form->PortPickers[static_cast<std::size_t>(picker)]->PortBoxes)[static_cast<std::size_t>(port - 1)];
    }
};

} // namespace vlantest
