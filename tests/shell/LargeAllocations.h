#pragma once
// A machine out of memory, for the allocations that need much of it: while a
// clsLargeAllocationsFail lives, every allocation through operator new of at least the bytes
// given fails with std::bad_alloc, as it does when the system has no more to give; smaller
// ones, and the engine's own (which do not go through operator new), go on. The test program
// that holds this file has operator new replaced for it.
//
//     clsLargeAllocationsFail fail(64 << 10);
//     std::vector<char> buffer(256 << 10);   // throws std::bad_alloc
//
// Under the address sanitizer, whose allocator must see every allocation, nothing is replaced
// and Available() is false.
#include <cstddef>

class clsLargeAllocationsFail {
  public:
    explicit clsLargeAllocationsFail(std::size_t bytes);
    ~clsLargeAllocationsFail();
    clsLargeAllocationsFail(const clsLargeAllocationsFail&) = delete;
    clsLargeAllocationsFail& operator=(const clsLargeAllocationsFail&) = delete;

    static bool Available();
};
