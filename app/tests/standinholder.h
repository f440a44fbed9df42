#pragma once

#include "app/urldelivery.h"

#include <QLocalServer>
#include <QString>

// Listens where the holder of the data folder does, as a holder with the folder held does: the
// name comes from the folder's device and inode, which a scratch folder of an earlier run may have
// had, and whatever that run's holder left there is replaced. Main thread, or the server's own.
inline bool listenAsHolder(QLocalServer& server, const QString& folder) {
    const QString name = Ko::UrlDelivery::socketName(folder);
    QLocalServer::removeServer(name);
    return server.listen(name);
}
