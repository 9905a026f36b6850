#include "netlyx/pdu.h"

#include <utility>

Pdu::Pdu() = default;

Pdu::Pdu(Vb* list, const int n) {
  if (n > kMaxVbs) {
    validity_ = 0;
    return;
  }
  for (int i = 0; list && i < n; ++i) vbs_[vb_count_++] = std::make_unique<Vb>(list[i]);
}

Pdu::Pdu(const Pdu& other) { *this = other; }

Pdu::Pdu(Pdu&& other) { *this = std::move(other); }

Pdu::~Pdu() = default;

Pdu& Pdu::operator=(const Pdu& other) {
  if (this == &other) return *this;
  copy_header(other);
  delete_all_vbs();
  for (int i = 0; i < other.vb_count_; ++i) vbs_[i] = std::make_unique<Vb>(*other.vbs_[i]);
  vb_count_ = other.vb_count_;
  return *this;
}

Pdu& Pdu::operator=(Pdu&& other) {
  if (this == &other) return *this;
  copy_header(other);
  delete_all_vbs();
  for (int i = 0; i < other.vb_count_; ++i) vbs_[i] = std::move(other.vbs_[i]);
  vb_count_ = other.vb_count_;
  other.vb_count_ = 0;
  return *this;
}

void Pdu::copy_header(const Pdu& other) {
  error_status_ = other.error_status_;
  error_index_ = other.error_index_;
  request_id_ = other.request_id_;
  pdu_type_ = other.pdu_type_;
  notify_id_ = other.notify_id_;
  notify_timestamp_ = other.notify_timestamp_;
  notify_enterprise_ = other.notify_enterprise_;
  security_level_ = other.security_level_;
  message_id_ = other.message_id_;
  context_name_ = other.context_name_;
  context_engine_id_ = other.context_engine_id_;
  maxsize_scopedpdu_ = other.maxsize_scopedpdu_;
  validity_ = 1;
}

void Pdu::reset() {
  delete_all_vbs();
  error_status_ = 0;
  error_index_ = 0;
  validity_ = 1;
  request_id_ = 0;
  pdu_type_ = 0;
  notify_timestamp_ = TimeTicks();
  notify_id_.set_data(nullptr, 0);
  notify_enterprise_.set_data(nullptr, 0);
  security_level_ = SECURITY_LEVEL_NOAUTH_NOPRIV;
  message_id_ = 0;
  maxsize_scopedpdu_ = 0;
  context_name_.set_data(nullptr, 0);
  context_engine_id_.set_data(nullptr, 0);
}

void Pdu::delete_all_vbs() {
  for (int i = 0; i < vb_count_; ++i) vbs_[i].reset();
  vb_count_ = 0;
}

Pdu& Pdu::operator+=(Vb& vb) {
  if (vb_count_ >= kMaxVbs) return *this;
  vbs_[vb_count_++] = std::make_unique<Vb>(vb);
  validity_ = 1;
  return *this;
}

void Pdu::append_vb(std::unique_ptr<Vb> vb) {
  if (vb_count_ >= kMaxVbs || !vb) return;
  vbs_[vb_count_++] = std::move(vb);
  validity_ = 1;
}

bool Pdu::get_vb(Vb& vb, const int i) const {
  if (i < 0 || i >= vb_count_) return false;
  vb = *vbs_[i];
  return true;
}

bool Pdu::set_vb(Vb& vb, const int i) {
  if (i < 0 || i >= vb_count_) return false;
  vbs_[i] = std::make_unique<Vb>(vb);
  return true;
}

bool Pdu::get_vblist(Vb* list, const int n) const {
  if (!list || n < 0 || n > vb_count_) return false;
  for (int i = 0; i < n; ++i) list[i] = *vbs_[i];
  return true;
}

bool Pdu::set_vblist(Vb* list, const int n) {
  if (!list || n < 0 || n > kMaxVbs) return false;
  delete_all_vbs();
  for (int i = 0; i < n; ++i) vbs_[i] = std::make_unique<Vb>(list[i]);
  vb_count_ = n;
  error_status_ = 0;
  error_index_ = 0;
  validity_ = 1;
  if (n == 0) request_id_ = 0;
  return n > 0;
}

bool Pdu::delete_vb(const int i) {
  if (i < 0 || i >= vb_count_) return false;
  for (int j = i; j < vb_count_ - 1; ++j) vbs_[j] = std::move(vbs_[j + 1]);
  vbs_[--vb_count_].reset();
  return true;
}

bool Pdu::trim(const int n) {
  if (n < 0 || n > vb_count_) return false;
  for (int k = 0; k < n; ++k) vbs_[--vb_count_].reset();
  return true;
}

void set_request_id(Pdu* pdu, const unsigned long id) {
  if (pdu) pdu->request_id_ = static_cast<uint32_t>(id);
}
void set_error_status(Pdu* pdu, const int status) {
  if (pdu) pdu->error_status_ = status;
}
void clear_error_status(Pdu* pdu) {
  if (pdu) pdu->error_status_ = 0;
}
void set_error_index(Pdu* pdu, const int index) {
  if (pdu) pdu->error_index_ = index;
}
void clear_error_index(Pdu* pdu) {
  if (pdu) pdu->error_index_ = 0;
}
