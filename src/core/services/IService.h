#pragma once

// Something the registry can hold. RegisterService enters the object under its own class:
// `ServiceLocator::Instance().Register<AttackBar>(this);`
class IService {
public:
    virtual ~IService() = default;
    virtual void RegisterService() = 0;
};
