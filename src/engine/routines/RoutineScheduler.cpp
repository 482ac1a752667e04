/*
 * Keeps started coroutines in one list and resumes those whose wait is over. A suspending
 * coroutine leaves its kind of wait in the promise, Arm notes the clock beside it, and Due tests
 * both against the phase being run. Stopping a routine marks its entry dead but leaves the slot
 * until Compact, so indices hold while a phase walks the list.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"

#include <exception>

RoutineScheduler::RoutineScheduler(const TimeState& time) : clock(time) { entries.reserve(256); }

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineId RoutineScheduler::Start(RoutineOwner owner, Routine routine) {
    // The entry owns the coroutine frame from here on; the emptied Routine no longer destroys it.
    Routine::Handle h = routine.Take();
    if (!h) {
        return 0;
    }
    Entry e;
    e.handle = h;
    e.owner = owner;
    e.id = nextId++;
    entries.push_back(e);
    const RoutineId id = e.id;
    // Runs the routine to its first wait or its end, so the id returned may belong to one that has
    // already finished.
    Resume(entries.size() - 1);
    return id;
}

void RoutineScheduler::Kill(Entry& e) {
    if (e.dead) {
        return;
    }
    e.dead = true;
    // A routine can stop itself, directly or through a call it makes. Its frame is still executing
    // then, so only the mark is set and Resume destroys the frame once control is back.
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries) {
        if (e.id == id) {
            Kill(e);
        }
    }
}

void RoutineScheduler::StopAll(const void* ownerId) {
    for (auto& e : entries) {
        if (e.owner.id == ownerId) {
            Kill(e);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (auto& e : entries) {
        e.running = false;
        Kill(e);
    }
    entries.clear();
}

void RoutineScheduler::Arm(Entry& e) {
    auto& p = e.handle.promise();
    e.startFrame = clock.frame;
    e.startStep = clock.fixedSteps;
    e.endOfFramePhaseSeen = false;
    switch (p.wait) {
        case RoutineWait::GameSeconds:
            // A wait begun inside a physics step counts from that step's time. Begun at 2.0 for
            // 0.5 s, it gives 2.5.
            e.resumeAt = (clock.inFixedStep ? clock.fixedTime : clock.time) + p.duration;
            break;
        case RoutineWait::RealSeconds:
            e.resumeAt = clock.realTime + p.duration;
            break;
        default:
            e.resumeAt = 0.0;
            break;
    }
}

void RoutineScheduler::Resume(size_t index) {
    {
        Entry& e = entries[index];
        if (e.dead || !e.handle) {
            return;
        }
        e.running = true;
        // An awaiter that sets no wait leaves None here, and Due then never resumes the routine.
        e.handle.promise().wait = RoutineWait::None;
    }
    Routine::Handle h = entries[index].handle;
    h.resume();
    // The vector may have grown during the resume: look the entry up again.
    Entry& e = entries[index];
    e.running = false;
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& ex) {
            const std::string owner = e.owner.name != nullptr ? e.owner.name(e.owner.id) : std::string("?");
            Debug::LogError("Routine of " + owner + " failed: " + ex.what());
        } catch (...) {
            Debug::LogError("Routine failed with an unknown error");
        }
        h.promise().error = nullptr;
        Kill(e);
        return;
    }
    if (e.dead) {
        h.destroy();
        e.handle = {};
        return;
    }
    // final_suspend keeps a finished frame in existence, so it has to be destroyed by hand.
    if (h.done()) {
        Kill(e);
        return;
    }
    Arm(e);
}

namespace {
// Waits are given in float seconds (0.1f is 0.10000000149): a microsecond of slack keeps a wait of
// 0.1 s from running one frame long at 60 frames a second, and is far below any frame time.
constexpr double WaitSlack = 1e-6;
}  // namespace

bool RoutineScheduler::Due(const Entry& e, RoutineWait phase) const {
    if (e.dead || !e.handle || e.running) {
        return false;
    }
    const auto& p = e.handle.promise();
    switch (p.wait) {
        case RoutineWait::Frame:
            // A wait armed in frame 10 is first due in frame 11, even if it was armed before frame
            // 10's routine phase.
            return phase == RoutineWait::Frame && clock.frame > e.startFrame;
        case RoutineWait::GameSeconds:
            return phase == RoutineWait::Frame && clock.frame > e.startFrame && clock.time >= e.resumeAt - WaitSlack;
        case RoutineWait::RealSeconds:
            return phase == RoutineWait::Frame && clock.frame > e.startFrame && clock.realTime >= e.resumeAt - WaitSlack;
        case RoutineWait::Until:
            // The predicate comes last, so it is called only in the routine phase of a later
            // frame; an empty one keeps the routine waiting.
            return phase == RoutineWait::Frame && clock.frame > e.startFrame && p.until && p.until();
        case RoutineWait::FixedStep:
            return phase == RoutineWait::FixedStep && clock.fixedSteps > e.startStep;
        case RoutineWait::EndOfFrame:
            return phase == RoutineWait::EndOfFrame && !(inEndOfFrame && e.startFrame == clock.frame &&
                                                         e.endOfFramePhaseSeen);
        case RoutineWait::None:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeAfterFixedStep() {
    // Routines started during the pass have already run their first part and land past n, so they
    // wait for a later pass.
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        if (Due(entries[i], RoutineWait::FixedStep)) {
            Resume(i);
        }
    }
}

void RoutineScheduler::ResumeFramePhase() {
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        if (Due(entries[i], RoutineWait::Frame)) {
            Resume(i);
        }
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    inEndOfFrame = true;
    // Routines that start waiting for the end of the frame during this phase wait for the next.
    for (auto& e : entries) {
        e.endOfFramePhaseSeen = false;
    }
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        if (Due(entries[i], RoutineWait::EndOfFrame)) {
            Resume(i);
            if (i < entries.size()) {
                entries[i].endOfFramePhaseSeen = true;
            }
        }
    }
    inEndOfFrame = false;
}

// Keeps the order of resuming: A, dead, C becomes A, C. Entries change index, so this must not run
// while Resume or a phase loop holds one.
void RoutineScheduler::Compact() {
    size_t w = 0;
    for (size_t r = 0; r < entries.size(); ++r) {
        if (!entries[r].dead) {
            if (w != r) {
                entries[w] = entries[r];
            }
            ++w;
        }
    }
    entries.resize(w);
}

int RoutineScheduler::RunningCount() const {
    int n = 0;
    for (const auto& e : entries) {
        if (!e.dead) {
            ++n;
        }
    }
    return n;
}
