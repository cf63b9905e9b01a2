#pragma once

struct SettingsState {};
