#include "app/About.h"

TAboutForm* AboutForm = nullptr;

namespace {
constexpr uint16_t KeyF3 = 114;

std::string& LogoPath() {
    static std::string path;
    return path;
}
} // namespace

void SetAboutLogoPath(const std::string& path) { LogoPath() = path; }

TAboutForm::TAboutForm(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu);
    SetPosition(poMainFormCenter);
    SetClientWidth(389);
    SetClientHeight(119);

    ImageLogo = new TImage(this);
    ImageLogo->SetParent(this);
    ImageLogo->SetBounds(17, 19, 32, 32);
    ImageLogo->SetStretch(true);
    ImageLogo->SetVisible(false);
    if (!LogoPath().empty()) {
        try {
            ImageLogo->Picture()->LoadFromFile(LogoPath());
        } catch (const Exception&) {
            // The box reads well without its logo.
        }
    }

    AboutLabel = new TLabel(this);
    AboutLabel->SetParent(this);
    AboutLabel->SetLeft(65);
    AboutLabel->SetTop(16);
    AboutLabel->Font()->SetStyle(fsBold);

    VersionLabel = new TLabel(this);
    VersionLabel->SetParent(this);
    VersionLabel->SetLeft(64);
    VersionLabel->SetTop(45);

    BT_Ok = new TButton(this);
    BT_Ok->SetParent(this);
    BT_Ok->SetBounds(168, 89, 51, 20);
    BT_Ok->SetText("OK");
    BT_Ok->OnClick = BindMethod(this, &TAboutForm::BT_OkClick);
    BT_Ok->OnKeyDown = BindMethod(this, &TAboutForm::BT_OkKeyDown);

    OnCreate = BindMethod(this, &TAboutForm::FormCreate);
    OnActivate = BindMethod(this, &TAboutForm::FormActivate);
}

void TAboutForm::FormCreate(TObject*) { VersionLabel->SetText(ShortReleaseText); }

void TAboutForm::FormActivate(TObject*) {
    ImageLogo->SetVisible(true);
    AboutLabel->SetText("Tarvok KSW-7430-28DU Management Module");
    SetText("About KSW-7430-28DU Module");
}

void TAboutForm::BT_OkClick(TObject*) { Close(); }

void TAboutForm::BT_OkKeyDown(TObject*, uint16_t& key, TShiftState shift) {
    if (key == KeyF3 && (shift & ssShift) && (shift & ssAlt))
        VersionLabel->SetText(LongReleaseText);
}
