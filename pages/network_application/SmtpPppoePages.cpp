#include "pages/network_application/SmtpPppoePages.h"

#include "catalogue/Catalogue.h"

namespace smtp_pppoe_pages {
namespace {

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef SMTPMailReceiverTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.29.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.29.3.1.1.2", "Address", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.29.3.1.1.3", "State", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatusShort},
    {nullptr},
};

const MxSNMPVarDef PPPoECircuitIDInsertionStateColumns[] = {
    {"1.3.6.1.4.1.64223.12.79.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "MailReceiverTable1Click",
     .title = "SMTP Mail Receiver Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SMTPMailReceiverTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(2),
               .remove = Destroy(2),
               .editHidden = true,
               .doubleClickCleared = true},
     .width = Plus(Scaled(200))},
    {.handler = "PPPoE1Click",
     .title = "PPPoE Circuit ID Insertion State",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = PPPoECircuitIDInsertionStateColumns}},
};

const MenuEntry SMTPMenu[] = {
    {3, "GlobalSettings10", "Global Settings", Shown, "GlobalSettings10Click"},
    {3, "MailReceiverTable1", "Mail Receiver Table", Shown, "MailReceiverTable1Click"},
};

const MenuBranch Menu[] = {{"SMTP1", SMTPMenu}};

} // namespace
} // namespace smtp_pppoe_pages

PageGroup SmtpPppoePages() {
    using namespace smtp_pppoe_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
