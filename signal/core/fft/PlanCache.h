#pragma once
// Bounded, thread-safe cache of transform plans (private to signal/core/fft).
//
// Plans are immutable once built and shared by pointer, so a caller keeps using its plan
// even when the cache drops it meanwhile. The least recently used plans go first when the
// bytes kept exceed the limit; a plan larger than the limit is built, used and dropped.

#include "signal/core/fft/FftCore.h"

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <utility>

namespace FftCore {

// Key: equality comparable. Plan: has a member `bytes`.
template <class Key, class Plan>
class PlanCache
{
public:
    explicit PlanCache(std::size_t limit) : m_limit(limit) {}

    template <class Build>
    std::shared_ptr<const Plan> get(const Key &key, Build build)
    {
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
                if (it->first == key) {
                    m_entries.splice(m_entries.begin(), m_entries, it);
                    return it->second;
                }
            }
        }
        // Built outside the lock: another thread may build the same plan meanwhile; both
        // are identical and only one is kept.
        std::shared_ptr<const Plan> plan = build(key);
        std::lock_guard lock(m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->first == key)
                return it->second;
        if (plan->bytes > m_limit)
            return plan;
        m_entries.emplace_front(key, plan);
        m_bytes += plan->bytes;
        trim();
        return plan;
    }

    CacheStats stats()
    {
        std::lock_guard lock(m_mutex);
        return {m_entries.size(), m_bytes};
    }

    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_entries.clear();
        m_bytes = 0;
    }

    void setLimit(std::size_t bytes)
    {
        std::lock_guard lock(m_mutex);
        m_limit = bytes;
        trim();
    }

private:
    void trim()
    {
        while (m_bytes > m_limit && !m_entries.empty()) {
            m_bytes -= m_entries.back().second->bytes;
            m_entries.pop_back();
        }
    }

    std::mutex m_mutex;
    std::list<std::pair<Key, std::shared_ptr<const Plan>>> m_entries;
    std::size_t m_bytes = 0;
    std::size_t m_limit;
};

} // namespace FftCore
