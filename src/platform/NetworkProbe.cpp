/*
 * Fetches one web address with a blocking GET. The address counts as answering only when the reply
 * ended without error and carried a non-empty body. The blocking comes from a local event loop
 * that the reply's finished signal quits, while a single-shot timer aborts the reply once the
 * timeout has passed. Network returns either this probe or one a test installed, checked again on
 * every call.
 */
#include "platform/NetworkProbe.hpp"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace zelkano::platform {
namespace {

bool OnThisMachine(const QUrl& url) {
    const QString host = url.host();
    return host == "localhost" || QHostAddress(host).isLoopback();
}

class QtNetworkProbe : public NetworkProbe {
public:
    bool Answers(const QString& address, int timeoutMs) override {
        const QUrl url = QUrl::fromUserInput(address.trimmed());
        // fromUserInput turns a bare "example.org" into an http URL, so only other schemes, such
        // as file or ftp, are refused here.
        if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
        if (QStandardPaths::isTestModeEnabled() && !OnThisMachine(url)) return false;
        // One access manager per fetch: it belongs to the thread it runs on.
        QNetworkAccessManager manager;
        if (OnThisMachine(url)) manager.setProxy(QNetworkProxy::NoProxy);  // never through a proxy elsewhere
        QNetworkRequest request(url);
        // The transfer timeout covers stalls between data. The deadline timer below bounds the
        // whole fetch.
        request.setTransferTimeout(timeoutMs);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = manager.get(request);
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        deadline.start(timeoutMs);
        // A reply that has already finished has already emitted finished, so exec would never be
        // quit. The check skips the loop in that case.
        if (!reply->isFinished()) loop.exec();
        // An aborted reply reports an error, so a fetch cut off by the deadline counts as no
        // answer.
        const bool answered = reply->error() == QNetworkReply::NoError && !reply->readAll().isEmpty();
        delete reply;
        return answered;
    }
};

NetworkProbe* installed = nullptr;

}  // namespace

NetworkProbe& Network() {
    static QtNetworkProbe platform;
    return installed ? *installed : platform;
}

void SetNetworkProbe(NetworkProbe* probe) { installed = probe; }

}  // namespace zelkano::platform
