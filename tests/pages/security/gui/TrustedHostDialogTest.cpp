// The Trusted Host table's Add dialog: an index typed negative, which no
// row's instance codes, is refused naming the field and the numbers it
// takes, and nothing is written.

#include "pages/security/ProtectionAccessPages.h"
#include "tests/gui/RowDialogFixture.h"

namespace trusted_host_dialog_test {

class TrustedHostDialog : public guitest::RowDialogFixture {
protected:
    TrustedHostDialog() : RowDialogFixture(ProtectionAccessPages()) {}
};

TEST_F(TrustedHostDialog, ANegativeIndexIsRefusedNamingTheField) {
    ExpectAddRefused("TrustHostTable1Click", "1.3.6.1.4.1.64223.12.1.2.10.1.1", "-1",
                     "Index: Please enter a number between 0 and 2147483647!", [&] { TypeTicked(1, "10.1.1.0"); });
}

} // namespace trusted_host_dialog_test
