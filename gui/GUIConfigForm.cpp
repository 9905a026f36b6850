#include "gui/GUIConfigForm.h"

#include <algorithm>
#include <exception>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageHelpers.h"
#include "gui/SNMPListViewPanel.h"
#include "vcl/SysUtils.h"

TConfigForm* ConfigForm = nullptr;

TConfigForm::TConfigForm(TComponent* owner) : TForm(owner) {
    SetName("ConfigForm");
    SetCaption("ConfigForm");
    SetClientWidth(159);
    SetClientHeight(105);
    Font()->SetName("MS Sans Serif");
    Font()->SetHeight(-11);
    OnClose = BindMethod(this, &TConfigForm::FormClose);
    SetPosition(poMainFormCenter);
    PostMessage(this, WM_CONFIGREFRESH);
}

TConfigForm::~TConfigForm() { ReleaseRequests(); }

void TConfigForm::RequireType(uint8_t type, const char* message) const {
    if (FormType != type)
        throw Exception(message);
}

void TConfigForm::GrowClientTo(int width, int height) {
    if (ClientWidth() < width)
        SetClientWidth(width);
    if (ClientHeight() < height)
        SetClientHeight(height);
}

void TConfigForm::SetVisible(bool visible) {
    if (visible && !Visible()) {
        const int frame = Width() - ClientWidth();
        const int widest = std::min(TSNMPPanel::MaxFormWidth + frame, Screen->WorkAreaRect().Width());
        if (Width() < std::min(CaptionFrameWidth(), widest))
            SetWidth(std::min(CaptionFrameWidth(), widest));
    }
    TForm::SetVisible(visible);
}

TSNMPEditorPanel* TConfigForm::NewEditorPanel(TWinControl* parent, MxSNMPRequest2Edits* binder) {
    Requests.push_back(binder);
    auto* panel = new TSNMPEditorPanel(parent, binder);
    Panels.push_back(panel);
    panel->FitForm(this);
    return panel;
}

TSNMPListViewPanel* TConfigForm::NewListViewPanel(TWinControl* parent, MxSNMPRequest2Edits* binder, int addIndex,
                                                  const char* addValue, int deleteIndex, const char* deleteValue) {
    Requests.push_back(binder);
    auto* panel = new TSNMPListViewPanel(parent, binder);
    Panels.push_back(panel);
    panel->FitForm(this);
    if (addValue)
        panel->SetAddStatus(addIndex, addValue);
    if (deleteValue)
        panel->SetDeleteStatus(deleteIndex, deleteValue);
    return panel;
}

TSNMPEditorPanel* TConfigForm::SetEditorPanel(MxSNMPRequest2Edits* binder) {
    RequireType(NoType, "Can not change Type of a Config Form!");
    FormType = EditorType;
    TSNMPEditorPanel* panel = NewEditorPanel(this, binder);
    GrowClientTo(panel->Width(), panel->Height());
    return panel;
}

TSNMPListViewPanel* TConfigForm::SetListViewPanel(MxSNMPRequest2Edits* binder, int addIndex, const char* addValue,
                                                  int deleteIndex, const char* deleteValue) {
    RequireType(NoType, "Can not change Type of a Config Form!");
    FormType = ListViewType;
    TSNMPListViewPanel* panel = NewListViewPanel(this, binder, addIndex, addValue, deleteIndex, deleteValue);
    GrowClientTo(panel->Width(), panel->Height());
    return panel;
}

void TConfigForm::SetPages() {
    RequireType(NoType, "Can not change Type of a Config Form!");
    FormType = PagesType;
    Pages = new TPageControl(this);
    Pages->SetParent(this);
    Pages->SetMultiLine(true);
    Pages->OnChange = BindMethod(this, &TConfigForm::PagesChange);
}

TTabSheet* TConfigForm::NewSheet(const std::string& caption) {
    auto* sheet = new TTabSheet(Pages);
    sheet->SetCaption(caption);
    sheet->Tag = Pages->PageCount();
    sheet->SetAlign(alNone);
    sheet->SetPageControl(Pages);
    return sheet;
}

void TConfigForm::FitSheet(TTabSheet* sheet, TSNMPPanel* panel) {
    sheet->SetBounds(sheet->Left(), sheet->Top(), std::max(sheet->Width(), panel->Width()),
                     std::max(sheet->Height(), panel->Height()));
    if (Pages->Width() < sheet->Width())
        Pages->SetWidth(sheet->Width());
    const int tabHeight = Pages->Height() - (Pages->AlignRect().Bottom - Pages->AlignRect().Top);
    if (Pages->Height() < tabHeight + sheet->Height())
        Pages->SetHeight(tabHeight + sheet->Height());
    sheet->SetAlign(alClient);
    GrowClientTo(Pages->Width(), Pages->Height());
    Pages->SetAlign(alClient);
}

TSNMPEditorPanel* TConfigForm::AddEditorPage(const std::string& caption, MxSNMPRequest2Edits* binder) {
    RequireType(PagesType, "Can not add editor page to a none-page pannel!");
    TTabSheet* sheet = NewSheet(caption);
    TSNMPEditorPanel* panel = NewEditorPanel(sheet, binder);
    Pages->SetAlign(alNone);
    FitSheet(sheet, panel);
    return panel;
}

TSNMPListViewPanel* TConfigForm::AddListViewPage(const std::string& caption, MxSNMPRequest2Edits* binder, int addIndex,
                                                 const char* addValue, int deleteIndex, const char* deleteValue) {
    RequireType(PagesType, "Can not add listview page to a none-page pannel!");
    TTabSheet* sheet = NewSheet(caption);
    Pages->SetAlign(alNone);
    TSNMPListViewPanel* panel = NewListViewPanel(sheet, binder, addIndex, addValue, deleteIndex, deleteValue);
    FitSheet(sheet, panel);
    return panel;
}

void TConfigForm::RefreshPage() {
    if (Closing)
        return;
    size_t index = 0;
    switch (FormType) {
    case NoType:
        return;
    case EditorType:
    case ListViewType:
        break;
    case PagesType:
        if (Pages->PageCount() == 0 || !Pages->ActivePage())
            return;
        index = static_cast<size_t>(std::max<intptr_t>(Pages->ActivePage()->Tag, 0));
        break;
    default:
        throw Exception("Refresh a Form with unknown Form Type!");
    }
    if (index >= Requests.size())
        return;
    MxSNMPRequest2Edits* binder = Requests[index];
    if (CurrentRequest)
        CurrentRequest->Request.Active = 0;
    CurrentRequest = binder;
    binder->Request.Active = 1;
    try {
        binder->GetValues();
    } catch (const std::exception& e) {
        binder->ShowStatus(e.what());
    }
}

void TConfigForm::PagesChange(TObject*) { RefreshPage(); }

void TConfigForm::WMConfigRefresh(TMessage&) { RefreshPage(); }

void TConfigForm::Dispatch(TMessage& message) {
    if (message.Msg == WM_CONFIGREFRESH)
        WMConfigRefresh(message);
    else
        TForm::Dispatch(message);
}

void TConfigForm::FormClose(TObject*, TCloseAction&) { ReleaseRequests(); }

void TConfigForm::ReleaseRequests() {
    if (Closing)
        return;
    Closing = true;
    for (TSNMPPanel* panel : Panels)
        panel->Closing = true;
    // Replies of a running walk are handled while the window waits for its
    // binders. One still busy after the wait is deleted all the same: its
    // request cancels what it has queued, so no reply reaches it.
    for (MxSNMPRequest2Edits* binder : Requests)
        binder->Request.Active = 0;
    for (MxSNMPRequest2Edits* binder : Requests)
        WaitWhileBusy(binder, MxSNMPRequest::WaitLimitMs);
    for (MxSNMPRequest2Edits* binder : Requests)
        delete binder;
    Requests.clear();
    CurrentRequest = nullptr;
}
