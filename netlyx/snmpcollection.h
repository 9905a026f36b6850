#pragma once
// An ordered collection of owned clones, as the notification filters use
// it: OidCollection, TargetCollection and AddressCollection.

#include <memory>
#include <vector>

#include "netlyx/address.h"
#include "netlyx/oid.h"
#include "netlyx/target.h"

template <class T>
class SnmpCollection {
 public:
  SnmpCollection() = default;
  SnmpCollection(const SnmpCollection& other) { copyFrom(other); }
  SnmpCollection& operator=(const SnmpCollection& other) {
    if (this != &other) {
      items_.clear();
      copyFrom(other);
    }
    return *this;
  }

  // Appends a clone of `item`.
  SnmpCollection& operator+=(const T& item) {
    items_.emplace_back(static_cast<T*>(item.clone()));
    return *this;
  }
  int size() const { return static_cast<int>(items_.size()); }
  // Copies element `index` into `item`: 0, or -1 when out of range.
  int get_element(T& item, const int index) const {
    if (index < 0 || index >= size()) return -1;
    item = *items_[index];
    return 0;
  }
  const T& operator[](const int index) const { return *items_[index]; }

 private:
  void copyFrom(const SnmpCollection& other) {
    for (const auto& item : other.items_) *this += *item;
  }

  std::vector<std::unique_ptr<T>> items_;
};

using OidCollection = SnmpCollection<Oid>;
using TargetCollection = SnmpCollection<SnmpTarget>;
using AddressCollection = SnmpCollection<GenAddress>;
