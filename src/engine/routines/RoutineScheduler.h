#pragma once

#include "engine/routines/Routine.h"

#include <string>
#include <vector>

struct TimeState;

// Who started a routine: compared by address to stop its routines, named on the log only when one
// of them fails. The scheduler knows nothing of what owns it (a component, in the game).
struct RoutineOwner {
    const void* id = nullptr;
    std::string (*name)(const void* id) = nullptr;
};

// Owns every running routine of an engine and resumes each at its phase of the frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(RoutineOwner owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const void* ownerId);
    void StopEverything();

    // Phases of the frame.
    void ResumeAfterFixedStep();
    void ResumeFramePhase();
    void ResumeEndOfFrame();
    // Drops finished and stopped routines; call once a frame outside any resume.
    void Compact();

    int RunningCount() const;

private:
    struct Entry {
        Routine::Handle handle;
        RoutineOwner owner;
        RoutineId id = 0;
        double resumeAt = 0.0;
        long long startFrame = 0;
        long long startStep = 0;
        bool endOfFramePhaseSeen = false;
        bool running = false;  // inside resume: destroying now would free a live frame
        bool dead = false;
    };
    void Resume(size_t index);
    void Arm(Entry& e);
    bool Due(const Entry& e, RoutineWait phase) const;
    void Kill(Entry& e);

    const TimeState& clock;
    std::vector<Entry> entries;
    RoutineId nextId = 1;
    bool inEndOfFrame = false;
};
