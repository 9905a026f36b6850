#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// The sub-identifiers of an object identifier: kept inline up to a size
// that covers ordinary MIB names, on the heap beyond it.
class SubidBuffer {
 public:
  static constexpr size_t kInline = 20;

  SubidBuffer() = default;
  SubidBuffer(const SubidBuffer& other) { assign(other.data(), other.data() + other.size()); }
  SubidBuffer(SubidBuffer&& other) noexcept { take(other); }
  SubidBuffer& operator=(const SubidBuffer& other) {
    if (this != &other) assign(other.data(), other.data() + other.size());
    return *this;
  }
  SubidBuffer& operator=(SubidBuffer&& other) noexcept {
    if (this != &other) take(other);
    return *this;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  uint32_t* data() { return heap_ ? heap_.get() : inline_; }
  const uint32_t* data() const { return heap_ ? heap_.get() : inline_; }
  uint32_t& operator[](size_t i) { return data()[i]; }
  uint32_t operator[](size_t i) const { return data()[i]; }
  const uint32_t* begin() const { return data(); }
  const uint32_t* end() const { return data() + size_; }

  void clear() { size_ = 0; }
  void resize(size_t n) {
    reserve(n);
    if (n > size_) std::memset(data() + size_, 0, (n - size_) * sizeof(uint32_t));
    size_ = n;
  }
  void assign(const uint32_t* first, const uint32_t* last) {
    const auto n = static_cast<size_t>(last - first);
    if (n > capacity_) {
      // The source may lie in this buffer: copy before replacing it.
      std::unique_ptr<uint32_t[]> bigger(new uint32_t[n]);
      std::memcpy(bigger.get(), first, n * sizeof(uint32_t));
      heap_ = std::move(bigger);
      capacity_ = n;
    } else if (n) {
      std::memmove(data(), first, n * sizeof(uint32_t));
    }
    size_ = n;
  }
  void push_back(uint32_t value) {
    reserve(size_ + 1);
    data()[size_++] = value;
  }
  void append(const uint32_t* first, const uint32_t* last) {
    const auto n = static_cast<size_t>(last - first);
    if (size_ + n > capacity_) {
      std::unique_ptr<uint32_t[]> bigger(new uint32_t[std::max(2 * capacity_, size_ + n)]);
      std::memcpy(bigger.get(), data(), size_ * sizeof(uint32_t));
      std::memcpy(bigger.get() + size_, first, n * sizeof(uint32_t));
      capacity_ = std::max(2 * capacity_, size_ + n);
      heap_ = std::move(bigger);
    } else if (n) {
      std::memmove(data() + size_, first, n * sizeof(uint32_t));
    }
    size_ += n;
  }

 private:
  void reserve(size_t n) {
    if (n <= capacity_) return;
    const size_t capacity = std::max(2 * capacity_, n);
    std::unique_ptr<uint32_t[]> bigger(new uint32_t[capacity]);
    std::memcpy(bigger.get(), data(), size_ * sizeof(uint32_t));
    heap_ = std::move(bigger);
    capacity_ = capacity;
  }
  void take(SubidBuffer& other) {
    size_ = other.size_;
    if (other.heap_) {
      heap_ = std::move(other.heap_);
      capacity_ = other.capacity_;
    } else {
      heap_.reset();
      capacity_ = kInline;
      std::memcpy(inline_, other.inline_, size_ * sizeof(uint32_t));
    }
    other.size_ = 0;
    other.capacity_ = kInline;
  }

  uint32_t inline_[kInline];
  std::unique_ptr<uint32_t[]> heap_;
  size_t size_ = 0;
  size_t capacity_ = kInline;
};
