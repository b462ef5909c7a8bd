#include <cstdlib>
#include <iostream>
#include <string>

#include "app/Application.h"
#include "app/Launch.h"
#include "drive/Driver.h"
#include "engine/platform/Device.h"

namespace brimblet::drive {
namespace {

void Serve(const Options& options) {
    Application application(options);
    application.Start();
    std::string line;
    while (!engine::Device::QuitRequested() && std::cout && std::getline(std::cin, line)) {
        // An answer may quote bytes that are no UTF-8.
        std::cout << Execute(application, line).dump(-1, ' ', false, Json::error_handler_t::replace)
                  << std::endl;
    }
}

}  // namespace
}  // namespace brimblet::drive

int main(int argc, char** argv) {
    // Silent, unless whoever runs it asks for a sound driver.
    setenv("ALSOFT_DRIVERS", "null", 0);
    return brimblet::Launch(brimblet::Program::Driver, argc, argv, brimblet::drive::Serve);
}
