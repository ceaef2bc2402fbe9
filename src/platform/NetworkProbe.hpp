#pragma once
// Whether a web address answers: the network test fetches a page and looks only at whether any
// text came back. The fetch blocks its caller, so the window runs it on a worker thread.
//
// Tests install a fake or point the addresses at a server of their own on this machine; while
// Qt's test mode is on, the platform's probe fetches nothing but addresses of this machine, so
// that no test reaches the internet.
#include <QString>

#include <functional>
#include <memory>

namespace zelkano::platform {

class NetworkProbe {
public:
    virtual ~NetworkProbe() = default;
    // True when `address` returned a non-empty page within `timeoutMs`. Safe on any thread.
    virtual bool Answers(const QString& address, int timeoutMs) = 0;
};

// The probe in use: the platform's (Qt's network access), unless a test installed another.
NetworkProbe& Network();
// Installs a probe (nullptr: the platform's again). The caller keeps it alive while installed.
void SetNetworkProbe(NetworkProbe* probe);

}  // namespace zelkano::platform
