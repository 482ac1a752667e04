// emscripten 3.1.6's libc declares getrandom() and leaves it out; getentropy() is there and reads
// the browser's crypto.getRandomValues. Only the browser build compiles this.
#ifdef __EMSCRIPTEN__
#include <sys/random.h>
#include <unistd.h>

#include <cstddef>

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned int /*flags*/) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < length) {
        const size_t chunk = length - done > 256 ? 256 : length - done;  // getentropy's limit
        if (getentropy(bytes + done, chunk) != 0) {
            return -1;
        }
        done += chunk;
    }
    return static_cast<ssize_t>(length);
}
#endif
