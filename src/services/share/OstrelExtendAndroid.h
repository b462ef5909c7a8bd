/*
 * Forwards each favour by name to the host class held in jc. The shared instance is built on the
 * first call of singleton(), and C++ builds it once even if threads race.
 */
#pragma once

#include <string>

#include "services/Host.h"

namespace brimblet {

/// Small favours of the host application.
class OstrelExtendAndroid {
public:
    static OstrelExtendAndroid& singleton() {
        static OstrelExtendAndroid instance;
        return instance;
    }

    std::string GetKeyHash() const { return jc.CallForText("GetKeyHash"); }
    void ShowToast(const std::string& content) const { jc.Call("ShowToast", {content}); }
    void RedirectUrl(const std::string& url) const { jc.Call("RedirectUrl", {url}); }

private:
    HostClass jc = hostClasses::Extend;
};

}  // namespace brimblet
