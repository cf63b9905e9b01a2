#pragma once

struct StartupState {};
