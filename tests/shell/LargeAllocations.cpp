#include "LargeAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The smallest allocation that fails; 0 while none does.
std::atomic<std::size_t> g_FailFrom{0};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)

clsLargeAllocationsFail::clsLargeAllocationsFail(std::size_t) {}
clsLargeAllocationsFail::~clsLargeAllocationsFail() = default;
bool clsLargeAllocationsFail::Available() {
    return false;
}

#else

clsLargeAllocationsFail::clsLargeAllocationsFail(std::size_t bytes) {
    g_FailFrom = bytes;
}
clsLargeAllocationsFail::~clsLargeAllocationsFail() {
    g_FailFrom = 0;
}
bool clsLargeAllocationsFail::Available() {
    return true;
}

// The replaced operators allocate as the library's do (the new handler asked while there is
// one); the library's nothrow and sized forms come here too.
void* operator new(std::size_t size) {
    const std::size_t from = g_FailFrom.load(std::memory_order_relaxed);
    if (from != 0 && size >= from) {
        throw std::bad_alloc();
    }
    for (;;) {
        if (void* p = std::malloc(size == 0 ? 1 : size)) {
            return p;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
    }
}

void* operator new[](std::size_t size) {
    return ::operator new(size);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

#endif
