#pragma once

#include <string>

// The install's unique identifier, as the ad requests name a test device: 32 lowercase hex
// digits. Made at first use from 128 random bits and kept in the file "device-id" (mode 0600)
// beside the preferences store the run uses (KeepDeviceIdIn; the default data folder until
// then), so it stays the same across runs and a run on another store touches nothing else.
// The file is the game's only when it is a regular file of at most 64 bytes holding an id
// (32 hex digits and a line end) and nothing else; anything else of that name (the player's
// file, a damaged id, the save itself, a FIFO, a device) is never opened for writing, replaced
// or waited on: it is left as it is, with a warning. A new id is written to a file made for it
// and given the name only while the name is free, so it never replaces a file either.
// If the folder cannot hold the id, the id is derived from /etc/machine-id and the user (still
// stable), and as a last resort is random for this run only.
std::string DeviceUniqueIdentifier();

// Where DeviceUniqueIdentifier() keeps the id from now on: the folder of the run's store (empty:
// no folder, an id derived from the machine). Set once the store is known, before any ad asks.
void KeepDeviceIdIn(const std::string& folder);

// Makes DeviceUniqueIdentifier() return `id` until cleared with an empty string.
void SetDeviceIdForTests(const std::string& id);

// The id kept in `folder`/device-id, creating the folder and the file if there is none.
std::string LoadOrCreateDeviceId(const std::string& folder);
