#include "vcl/SocketNotifier.h"

#include <QSocketNotifier>

#include "vcl/detail/Private.h"

struct TSocketNotifier::Impl {
  std::unique_ptr<QSocketNotifier> notifier;
  std::function<void()> onReadable;
};

TSocketNotifier::TSocketNotifier(int fd, std::function<void()> onReadable) : impl_(std::make_unique<Impl>()) {
  vcl::detail::ensureApp();
  impl_->onReadable = std::move(onReadable);
  impl_->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated, impl_->notifier.get(), [this] {
    vcl::detail::guarded(nullptr, impl_->onReadable);
  });
}

TSocketNotifier::~TSocketNotifier() = default;

int TSocketNotifier::Socket() const { return static_cast<int>(impl_->notifier->socket()); }

bool TSocketNotifier::Enabled() const { return impl_->notifier->isEnabled(); }

void TSocketNotifier::SetEnabled(bool enabled) { impl_->notifier->setEnabled(enabled); }
