#pragma once

struct ThemeState {};
