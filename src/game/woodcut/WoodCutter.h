#pragma once

#include <string>

class AttackBar;

// How the attack bar and the tree phase see a cutter: its name, its power (the bar's maximum),
// the bar it swings with, and the call that lets it swing again after a hit.
class WoodCutter {
public:
    virtual ~WoodCutter() = default;

    virtual const std::string& name() const = 0;
    virtual void SetName(const std::string& value) = 0;
    virtual float Power() const = 0;
    virtual void SetPower(float value) = 0;
    virtual AttackBar* GetAttackBar() const = 0;
    virtual void SetAttackBar(AttackBar* value) = 0;
    // Allows the next swing; the tree phase calls it after each hit.
    virtual void StartAttack() = 0;
};
