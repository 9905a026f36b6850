#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"

class MxSNMPRequest2Edits;
class TSNMPEditorPanel;
class TSNMPListViewPanel;
class TSNMPPanel;

// The message a generic page posts itself so that its first read starts
// once its modal loop runs.
constexpr unsigned WM_CONFIGREFRESH = WM_APP + 1234;

// The one window class behind every generic page, generated at run time
// from its binders: a scalar page (one editor panel), a table page (one
// list-view panel) or tabs of both. The window owns the binders handed to
// it and deletes them when it closes, once each is idle.
class TConfigForm : public TForm {
public:
    explicit TConfigForm(TComponent* owner);
    ~TConfigForm() override;

    enum : uint8_t { NoType = 0, EditorType = 1, ListViewType = 2, PagesType = 3 };

    TSNMPEditorPanel* SetEditorPanel(MxSNMPRequest2Edits* binder);
    TSNMPListViewPanel* SetListViewPanel(MxSNMPRequest2Edits* binder, int addIndex, const char* addValue,
                                         int deleteIndex, const char* deleteValue);
    void SetPages();
    TSNMPEditorPanel* AddEditorPage(const std::string& caption, MxSNMPRequest2Edits* binder);
    TSNMPListViewPanel* AddListViewPage(const std::string& caption, MxSNMPRequest2Edits* binder, int addIndex,
                                        const char* addValue, int deleteIndex, const char* deleteValue);

    // Starts the read of the visible group.
    void RefreshPage();
    void PagesChange(TObject* sender);
    void WMConfigRefresh(TMessage& message);
    void Dispatch(TMessage& message) override;
    // Opening, the page takes the width its caption needs in the title
    // bar, within the largest width of a page and the screen's work area.
    void SetVisible(bool visible) override;
    void FormClose(TObject* sender, TCloseAction& action);

    uint8_t FormType = NoType;
    std::vector<MxSNMPRequest2Edits*> Requests;
    TPageControl* Pages = nullptr;
    MxSNMPRequest2Edits* CurrentRequest = nullptr;
    // Set from the start of the close on: reads and commands do nothing.
    bool Closing = false;

private:
    TSNMPEditorPanel* NewEditorPanel(TWinControl* parent, MxSNMPRequest2Edits* binder);
    TSNMPListViewPanel* NewListViewPanel(TWinControl* parent, MxSNMPRequest2Edits* binder, int addIndex,
                                         const char* addValue, int deleteIndex, const char* deleteValue);
    void RequireType(uint8_t type, const char* message) const;
    TTabSheet* NewSheet(const std::string& caption);
    void FitSheet(TTabSheet* sheet, TSNMPPanel* panel);
    void GrowClientTo(int width, int height);
    // Ends every binder's conversation and deletes the binders (once).
    void ReleaseRequests();

    std::vector<TSNMPPanel*> Panels;
};

// The generic page a menu handler is building or showing.
extern TConfigForm* ConfigForm;
