#pragma once

// The kind of praise caption a good cut earns.
enum class StimulType { None = 0, Good = 1, Perfect = 2, Insane = 3 };
