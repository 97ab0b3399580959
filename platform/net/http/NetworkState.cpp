/*
 * Asks Qt's network information backend whether the machine is online, loading a default backend
 * on first need; without a backend or its reachability feature the answer is Unknown.
 */
#include "platform/net/NetworkState.h"

#include <QNetworkInformation>

namespace znet {

Reachability networkReachability()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return Reachability::Unknown;
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info || !info->supports(QNetworkInformation::Feature::Reachability))
        return Reachability::Unknown;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Unknown:
        return Reachability::Unknown;
    case QNetworkInformation::Reachability::Online:
        return Reachability::Online;
    // Partial states such as Local or Site count as Offline.
    default:
        return Reachability::Offline;
    }
}

}  // namespace znet
