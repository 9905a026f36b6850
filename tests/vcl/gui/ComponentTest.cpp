// Ownership, names, parenting and destruction of components.

#include <gtest/gtest.h>

#include "vcl/Testing.h"

namespace component_test {

namespace {

struct Probe : TComponent {
  Probe(TComponent* owner, int* deaths) : TComponent(owner), deaths(deaths) {}
  ~Probe() override { ++*deaths; }
  int* deaths;
};

TEST(Component, OwnerFreesItsComponentsAndFindsThemByNameIgnoringCase) {
  int deaths = 0;
  auto* owner = new TComponent(nullptr);
  auto* a = new Probe(owner, &deaths);
  a->SetName("SetButton");
  new Probe(owner, &deaths);
  EXPECT_EQ(owner->ComponentCount(), 2);
  EXPECT_EQ(owner->FindComponent("setbutton"), a);
  EXPECT_EQ(owner->FindComponent("SETBUTTON"), a);
  EXPECT_EQ(owner->FindComponent("nothing"), nullptr);
  delete owner;
  EXPECT_EQ(deaths, 2);
}

TEST(Component, ComponentDeletedFirstLeavesItsOwner) {
  int deaths = 0;
  TComponent owner(nullptr);
  auto* a = new Probe(&owner, &deaths);
  delete a;
  EXPECT_EQ(owner.ComponentCount(), 0);
  EXPECT_EQ(deaths, 1);
}

TEST(Component, ParentAndOwnerAreSeparate) {
  auto* form = new TForm(nullptr);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  // Owned by the form, placed on the panel.
  auto* edit = new TEdit(form);
  edit->SetParent(panel);
  EXPECT_EQ(edit->Owner(), form);
  EXPECT_EQ(edit->Parent(), panel);
  EXPECT_EQ(panel->ControlCount(), 1);
  // The control dies first: it leaves both lists.
  delete edit;
  EXPECT_EQ(panel->ControlCount(), 0);
  EXPECT_EQ(form->ComponentCount(), 1);
  // A control without owner dies with its parent.
  auto* label = new TLabel(nullptr);
  label->SetParent(panel);
  delete panel;
  EXPECT_EQ(form->ControlCount(), 0);
  delete form;
}

TEST(Component, OwnerOrParentDyingFirstLeavesNoDanglingLink) {
  struct ProbeEdit : TEdit {
    ProbeEdit(TComponent* owner, int* deaths) : TEdit(owner), deaths(deaths) {}
    ~ProbeEdit() override { ++*deaths; }
    int* deaths;
  };
  int deaths = 0;
  TForm form(nullptr);
  auto* panel = new TPanel(nullptr);
  panel->SetParent(&form);
  // The owner dies first: its control leaves the parent it was placed on.
  auto* owner = new TComponent(nullptr);
  (new ProbeEdit(owner, &deaths))->SetParent(panel);
  delete owner;
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(panel->ControlCount(), 0);
  // The parent dies first: it frees its control, which leaves its owner.
  (new ProbeEdit(&form, &deaths))->SetParent(panel);
  EXPECT_EQ(form.ComponentCount(), 1);
  delete panel;
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(form.ComponentCount(), 0);
  EXPECT_EQ(form.ControlCount(), 0);
}

TEST(Component, OnDestroySeesTheWholeDerivedForm) {
  struct Page : TForm {
    explicit Page(TComponent* owner) : TForm(owner) { OnDestroy = BindMethod(this, &Page::FormDestroy); }
    void FormDestroy(TObject*) { log->push_back("destroy " + text); }
    std::string text = "page";
    std::vector<std::string>* log = nullptr;
  };
  std::vector<std::string> log;
  auto* owner = new TComponent(nullptr);
  auto* page = new Page(owner);
  page->log = &log;
  delete page;
  auto* owned = new Page(owner);
  owned->text = "owned";
  owned->log = &log;
  delete owner;
  EXPECT_EQ(log, (std::vector<std::string>{"destroy page", "destroy owned"}));
}

TEST(Component, DeferredFreeIsCancelledWhenTheOwnerDeletesFirst) {
  int destroyed = 0;
  auto* owner = new TComponent(nullptr);
  auto* form = new TForm(owner);
  form->OnDestroy = [&](TObject*) { ++destroyed; };
  form->Release();
  delete owner;  // deletes the form before the deferred free runs
  EXPECT_EQ(destroyed, 1);
  Application->ProcessMessages();
  EXPECT_EQ(destroyed, 1) << "the cancelled free does not reach the freed form";
  // Afterwards deferred frees go on as before.
  bool nextDestroyed = false;
  auto* next = new TForm(nullptr);
  next->OnDestroy = [&](TObject*) { nextDestroyed = true; };
  next->Release();
  Application->ProcessMessages();
  EXPECT_TRUE(nextDestroyed);
}

TEST(Component, DeferredFreeRunsFromTheEventLoop) {
  bool destroyed = false;
  auto* owner = new TComponent(nullptr);
  auto* form = new TForm(owner);
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  form->Release();
  EXPECT_FALSE(destroyed);
  Application->ProcessMessages();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(owner->ComponentCount(), 0);
  delete owner;
}

TEST(Component, PointerListsAndBadIndexes) {
  TList list;
  int a = 1, b = 2;
  list.Add(&a);
  list.Add(&b);
  list.Insert(0, &b);
  EXPECT_EQ(list.IndexOf(&b), 0);
  EXPECT_EQ(list.Remove(&b), 0);
  EXPECT_EQ(list[1], &b);
  EXPECT_THROW(list.Items(2), Exception);
  TStringList strings;
  EXPECT_THROW(strings.Get(0), Exception);
  EXPECT_THROW(strings.Insert(1, "x"), Exception);
}

TEST(Component, StringListsIgnoreCaseInIndexOf) {
  TStringList list;
  list.Add("Enabled");
  list.Add("Disabled");
  EXPECT_EQ(list.IndexOf("disabled"), 1);
  EXPECT_EQ(list.IndexOf("ENABLED"), 0);
  EXPECT_EQ(list.IndexOf("other"), -1);
  list.SetCommaText("a,\"b c\",d");
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"a", "b c", "d"}));
  EXPECT_EQ(list.CommaText(), "a,\"b c\",d");
  list.SetText("one\r\ntwo\nthree");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Text(), "one\ntwo\nthree\n");
}

}  // namespace

}  // namespace component_test
