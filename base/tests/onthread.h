#pragma once

// Runs a function on a thread of its own for a test, as std::async(std::launch::async) does, and
// joins that thread when the result is destroyed. Unlike std::async it does not run the function
// inside the standard library's call_once, where ThreadSanitizer ignores every access, so races
// between the function and the test's thread are reported.
// Threads: any thread; the result is read and destroyed on the caller's thread.

#include "base/threadpool.h"

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

namespace Ko {

template <class R>
class ThreadFuture : public std::future<R> {
public:
    ThreadFuture(std::future<R> future, std::thread thread)
        : std::future<R>(std::move(future)), m_thread(std::move(thread)) {}
    ThreadFuture(ThreadFuture&&) noexcept = default;
    ThreadFuture& operator=(ThreadFuture&&) = delete;
    ~ThreadFuture() {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

template <class F>
auto onThread(F f) {
    using R = std::invoke_result_t<F&>;
    std::promise<R> promise;
    std::future<R> future = promise.get_future();
    std::thread thread(
        [f = std::move(f), promise = std::move(promise)]() mutable { fulfil(promise, f); });
    return ThreadFuture<R>(std::move(future), std::move(thread));
}

template <class T>
bool isReady(const std::future<T>& f) {
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The calling thread's id as the kernel names it, for waitsOnLockWithin.
inline pid_t kernelThreadId() {
    return gettid();
}

// Whether thread tid of this process sits in the kernel waiting on a lock word that lies within
// [object, object + size): proof that a call on that thread has reached a lock of that object
// and waits for it. A test that must show a call has not returned because it waits, not because
// it has not run yet, waits for this (or for the call's return) before it looks. Linux: reads
// /proc/self/task/<tid>/syscall, "running" or the system call's number and its arguments.
inline bool waitsOnLockWithin(pid_t tid, const void* object, std::size_t size) {
    if (tid <= 0)
        return false;
    std::ifstream file("/proc/self/task/" + std::to_string(tid) + "/syscall");
    long number = -1;
    std::string word;
    if (!(file >> number >> word))
        return false;
    if (number != SYS_futex)
        return false;
    const std::uintptr_t address = std::stoull(word, nullptr, 16);
    const auto first = reinterpret_cast<std::uintptr_t>(object);
    return address >= first && address < first + size;
}

} // namespace Ko
