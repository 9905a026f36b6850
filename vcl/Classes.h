#pragma once
// TObject, TComponent (ownership, Name, Tag) and the string lists.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "vcl/Types.h"

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// A component is freed by its Owner, which keeps it in Components. Whichever
// of owner and component dies first unlinks from the other. Deleting a
// component (also through its owner) runs BeforeDestruction while the whole
// object still lives, so OnDestroy handlers may use the derived class.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  // C++20 destroying delete: runs BeforeDestruction before any destructor.
  void operator delete(TComponent* p, std::destroying_delete_t);

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }
  int ComponentIndex() const;
  // The owned component of that name (case-insensitive), or nullptr.
  TComponent* FindComponent(const std::string& name) const;
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  void DestroyComponents();
  bool Destroying() const { return destroying_; }
  // Deletes this component (as delete does).
  void Free() { delete this; }

  intptr_t Tag = 0;

 protected:
  // Runs once, before the destructors, while the derived object is whole.
  virtual void BeforeDestruction();
  // Silences the component's events from here on (destructors call it).
  void MarkDestroying() { destroying_ = true; }

 private:
  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<TComponent*> components_;
  bool destroying_ = false;
};

// An ordered list of untyped pointers.
class TList : public TObject {
 public:
  int Add(void* item) {
    items_.push_back(item);
    return Count() - 1;
  }
  void Insert(int index, void* item);
  int Count() const { return static_cast<int>(items_.size()); }
  void* Items(int index) const;
  void* operator[](int index) const { return Items(index); }
  void Put(int index, void* item);
  int IndexOf(const void* item) const;
  // Removes the first occurrence; returns its former index or -1.
  int Remove(const void* item);
  void Delete(int index);
  void Clear() { items_.clear(); }

 private:
  void check(int index) const;
  std::vector<void*> items_;
};

// An ordered list of texts, each with an optional object pointer.
class TStrings : public TObject {
 public:
  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, const std::string& s) = 0;
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual TObject* GetObject(int index) const = 0;
  virtual void PutObject(int index, TObject* object) = 0;

  int Add(const std::string& s);
  int AddObject(const std::string& s, TObject* object);
  std::string Strings(int index) const { return Get(index); }
  std::string operator[](int index) const { return Get(index); }
  TObject* Objects(int index) const { return GetObject(index); }
  // Case-insensitive search; -1 when absent.
  int IndexOf(const std::string& s) const;
  int IndexOfObject(TObject* object) const;
  void Assign(const TStrings& source);
  void AddStrings(const TStrings& source);
  // All lines, each followed by a line break.
  std::string Text() const;
  // Replaces the lines by those of the text (split at line breaks).
  void SetText(const std::string& text);
  std::string CommaText() const;
  void SetCommaText(const std::string& text);
  void BeginUpdate() { ++updating_; }
  void EndUpdate();
  std::vector<std::string> ToVector() const;

 protected:
  int UpdateCount() const { return updating_; }
  virtual void Updated() {}

 private:
  int updating_ = 0;
};

// A string list that lives on its own; OnChange runs after every change.
class TStringList : public TStrings {
 public:
  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;

  TNotifyEvent OnChange;

 protected:
  void Updated() override { Changed(); }
  virtual void Changed();

 private:
  struct Item {
    std::string text;
    TObject* object = nullptr;
  };
  const Item& at(int index) const;
  std::vector<Item> items_;
};
