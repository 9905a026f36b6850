#pragma once
#include "gui/PortListTableForm.h"

// The IEEE 802.3ad aggregation ports: every port's actor and partner LACP
// values, of which the selected port's administrative actor key, partner
// system ID and key and the administrative actor and partner LACP state
// bits are edited.
class TAggregatorPortTableForm : public TPortListTableForm {
public:
    TAggregatorPortTableForm(TComponent* owner, MainServices& main);

    static constexpr const char* InvalidMac = "Invalid MAC address";
};

extern TAggregatorPortTableForm* AggregatorPortTableForm;
