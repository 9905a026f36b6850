#pragma once
// The two page commands of the page groups: a generic page built from its
// entry, and a dedicated window made by its maker. Both caption the window
// with the command's title and the device address, show it modally and
// destroy it when it closes.

struct DedicatedPageEntry;
struct GenericPageEntry;
class MainServices;

// Builds the TConfigForm of the entry (owned by the application, kept in
// ConfigForm while it exists), shows it and destroys it with its binders.
// A set-up error leaves as an exception and no page is shown; the SNMP
// version of a Counter64 page is put back on every path.
void RunGenericPage(const GenericPageEntry& entry, MainServices& main);

// Creates the window for its owner, shows it and destroys it; the unit's
// form variable, where it has one, is cleared and the SNMP version of a
// Counter64 window put back on every path.
void RunDedicatedPage(const DedicatedPageEntry& entry, MainServices& main);
