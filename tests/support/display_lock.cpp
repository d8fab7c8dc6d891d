#include "tests/support/display_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cstdlib>
#include <string>

namespace veldgrim::test {

void TakeTheDisplay() {
    static bool taken = false;
    if (taken) return;
    const char* display = std::getenv("DISPLAY");
    std::string name = "/tmp/veldgrim-tests-display";
    for (const char* c = display ? display : ""; *c; ++c)
        name += (*c >= '0' && *c <= '9') ? *c : '_';
    // Left open on purpose: the lock is held until the process ends.
    const int fd = open((name + ".lock").c_str(), O_RDWR | O_CREAT, 0666);
    if (fd >= 0 && flock(fd, LOCK_EX) == 0) taken = true;
}

}  // namespace veldgrim::test
