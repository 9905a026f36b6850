#include "vcl/Classes.h"

#include <algorithm>
#include <stdexcept>

#include "vcl/SysUtils.h"

namespace {
void checkIndex(int index, int count) {
  if (index < 0 || index >= count) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

// Only A to Z are folded, whatever the locale says of other bytes: the
// names compared are ASCII, and the C library's tolower would cost a call
// per character.
unsigned char lowerAsciiForCompare(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}
}  // namespace

int CompareText(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int ca = lowerAsciiForCompare(a[i]);
    const int cb = lowerAsciiForCompare(b[i]);
    if (ca != cb) return ca - cb;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAsciiForCompare(a[i]) != lowerAsciiForCompare(b[i])) return false;
  return true;
}

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  destroying_ = true;
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::operator delete(TComponent* p, std::destroying_delete_t) {
  void* storage = dynamic_cast<void*>(p);
  if (!p->destroying_) {
    p->destroying_ = true;
    p->BeforeDestruction();
  }
  p->~TComponent();
  ::operator delete(storage);
}

void TComponent::BeforeDestruction() {}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  const auto& list = owner_->components_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameText(c->name_, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  components_.erase(it);
  component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  // Last created first; each one unlinks itself from this list.
  while (!components_.empty()) delete components_.back();
}

void TList::check(int index) const { checkIndex(index, Count()); }

void TList::Insert(int index, void* item) {
  if (index != Count()) check(index);
  items_.insert(items_.begin() + index, item);
}

void* TList::Items(int index) const {
  check(index);
  return items_[index];
}

void TList::Put(int index, void* item) {
  check(index);
  items_[index] = item;
}

int TList::IndexOf(const void* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int TList::Remove(const void* item) {
  const int index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

void TList::Delete(int index) {
  check(index);
  items_.erase(items_.begin() + index);
}

int TStrings::Add(const std::string& s) {
  Insert(Count(), s);
  return Count() - 1;
}

int TStrings::AddObject(const std::string& s, TObject* object) {
  const int index = Add(s);
  PutObject(index, object);
  return index;
}

int TStrings::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Get(i), s)) return i;
  return -1;
}

int TStrings::IndexOfObject(TObject* object) const {
  for (int i = 0; i < Count(); ++i)
    if (GetObject(i) == object) return i;
  return -1;
}

void TStrings::Assign(const TStrings& source) {
  if (&source == this) return;
  BeginUpdate();
  Clear();
  AddStrings(source);
  EndUpdate();
}

void TStrings::AddStrings(const TStrings& source) {
  BeginUpdate();
  for (int i = 0; i < source.Count(); ++i) AddObject(source.Get(i), source.GetObject(i));
  EndUpdate();
}

std::string TStrings::Text() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) text += Get(i) + "\n";
  return text;
}

void TStrings::SetText(const std::string& text) {
  BeginUpdate();
  Clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    Add(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  EndUpdate();
}

std::string TStrings::CommaText() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    if (i) text += ",";
    const std::string s = Get(i);
    if (s.find_first_of(" ,\"") == std::string::npos && !s.empty()) {
      text += s;
      continue;
    }
    text += '"';
    for (char c : s) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    text += '"';
  }
  return text;
}

void TStrings::SetCommaText(const std::string& text) {
  BeginUpdate();
  Clear();
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::string item;
    if (i < text.size() && text[i] == '"') {
      for (++i; i < text.size(); ++i) {
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          item += '"';
          ++i;
        } else if (text[i] == '"') {
          ++i;
          break;
        } else {
          item += text[i];
        }
      }
      while (i < text.size() && text[i] != ',') ++i;
    } else {
      while (i < text.size() && text[i] != ',' && text[i] != ' ') item += text[i++];
      while (i < text.size() && text[i] != ',') ++i;
    }
    Add(item);
    if (i < text.size()) ++i;
  }
  EndUpdate();
}

void TStrings::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0) Updated();
}

std::vector<std::string> TStrings::ToVector() const {
  std::vector<std::string> v;
  for (int i = 0; i < Count(); ++i) v.push_back(Get(i));
  return v;
}

const TStringList::Item& TStringList::at(int index) const {
  checkIndex(index, Count());
  return items_[index];
}

std::string TStringList::Get(int index) const { return at(index).text; }

TObject* TStringList::GetObject(int index) const { return at(index).object; }

void TStringList::Put(int index, const std::string& s) {
  at(index);
  items_[index].text = s;
  Changed();
}

void TStringList::PutObject(int index, TObject* object) {
  at(index);
  items_[index].object = object;
}

void TStringList::Insert(int index, const std::string& s) {
  if (index != Count()) checkIndex(index, Count());
  items_.insert(items_.begin() + index, Item{s, nullptr});
  Changed();
}

void TStringList::Delete(int index) {
  at(index);
  items_.erase(items_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}
