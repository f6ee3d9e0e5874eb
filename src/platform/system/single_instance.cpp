#include "platform/system/single_instance.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <algorithm>
#include <cerrno>

namespace lumivar {

SingleInstance::SingleInstance(const QString& identity)
    : socket_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const QByteArray name =
      "lumivar-" + QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex();
  sockaddr_un address{.sun_family = AF_UNIX};
  std::ranges::copy(name, address.sun_path + 1);  // a leading 0 makes the name abstract
  another_is_running_ = bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 &&
                        errno == EADDRINUSE;
}

SingleInstance::~SingleInstance() { close(socket_); }

}  // namespace lumivar
