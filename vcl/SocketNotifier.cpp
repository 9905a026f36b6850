#include "vcl/SocketNotifier.h"

#include <QSocketNotifier>

#include "vcl/detail/Private.h"

struct TSocketNotifier::Impl {
  QSocketNotifier* notifier = nullptr;
  std::function<void()> onReadable;
  int running = 0;  // nested callbacks running
};

TSocketNotifier::TSocketNotifier(int fd, std::function<void()> onReadable) : impl_(std::make_shared<Impl>()) {
  vcl::detail::ensureApp();
  impl_->onReadable = std::move(onReadable);
  impl_->notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
  QObject::connect(impl_->notifier, &QSocketNotifier::activated, impl_->notifier, [this] {
    // Holds the state while the callback runs, which may delete this notifier.
    const std::shared_ptr<Impl> impl = impl_;
    ++impl->running;
    const std::function<void()> callback = impl->onReadable;
    vcl::detail::guarded(nullptr, callback);
    --impl->running;
  });
}

TSocketNotifier::~TSocketNotifier() {
  impl_->notifier->setEnabled(false);
  impl_->notifier->disconnect();
  if (impl_->running > 0)
    impl_->notifier->deleteLater();
  else
    delete impl_->notifier;
}

int TSocketNotifier::Socket() const { return static_cast<int>(impl_->notifier->socket()); }

bool TSocketNotifier::Enabled() const { return impl_->notifier->isEnabled(); }

void TSocketNotifier::SetEnabled(bool enabled) { impl_->notifier->setEnabled(enabled); }
