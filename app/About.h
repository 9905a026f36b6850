#pragma once
// The About box: the module's name and release.

#include "vcl/Vcl.h"

inline constexpr const char* ShortReleaseText = "Release Version 1.00 ";
inline constexpr const char* LongReleaseText = "Release Version 1.00R18(for HX feature)(Build 2011/03/24)";

class TAboutForm : public TForm {
public:
    explicit TAboutForm(TComponent* owner);

    TImage* ImageLogo = nullptr;
    TLabel* AboutLabel = nullptr;
    TLabel* VersionLabel = nullptr;
    TButton* BT_Ok = nullptr;

    void FormCreate(TObject* sender);
    void FormActivate(TObject* sender);
    void BT_OkClick(TObject* sender);
    void BT_OkKeyDown(TObject* sender, uint16_t& key, TShiftState shift);
};

// The path of the About logo, set by the main window from the module folder.
void SetAboutLogoPath(const std::string& path);

extern TAboutForm* AboutForm;
