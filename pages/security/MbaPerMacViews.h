#pragma once
// The per-MAC 802.1X counters of MAC-based authentication, shown and never
// written: the diagnostics and the EAPOL frame statistics of each
// (MAC address, port).

#include "gui/PortListTableForm.h"

extern const PortListTableDescriptor MbaDiagnosticsInformation;
extern const PortListTableDescriptor MbaFrameStatistics;
