#pragma once
// A string list that mirrors each change into a widget.

#include <functional>

#include "vcl/Classes.h"

namespace vcl::detail {

class SyncedStrings : public TStringList {
 public:
  std::function<void(int, const std::string&)> inserted;
  std::function<void(int, const std::string&)> replaced;
  std::function<void(int)> deleted;
  std::function<void()> cleared;

  void Put(int index, const std::string& s) override {
    TStringList::Put(index, s);
    if (replaced) replaced(index, s);
  }
  void Insert(int index, const std::string& s) override {
    TStringList::Insert(index, s);
    if (inserted) inserted(index, s);
  }
  void Delete(int index) override {
    TStringList::Delete(index);
    if (deleted) deleted(index);
  }
  void Clear() override {
    TStringList::Clear();
    if (cleared) cleared();
  }
};

}  // namespace vcl::detail
