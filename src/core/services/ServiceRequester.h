#pragma once

// A component that fetches services. When activated it calls CacheNecessaryService first and
// only then subscribes to its events.
class ServiceRequester {
public:
    virtual ~ServiceRequester() = default;
    virtual void CacheNecessaryService() = 0;
};
