#pragma once

struct WindowState {};
