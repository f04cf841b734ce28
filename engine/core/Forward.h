#pragma once

// The runtime's classes by name only, for headers that hold them by pointer or reference and
// so need not pull in (and rebuild with) every header of engine/core.

namespace wp {

class AccelerometerSource;
class CameraFeed;
class CameraService;
class ClassRegistry;
class CloneMap;
class Component;
class DateService;
class FrameRoutine;
class GameObject;
class Input;
class Log;
class PreferenceStore;
class Random;
class Reflected;
class Routine;
class Runtime;
class Scene;
class SettingsObject;
class SoundService;
class HapticsService;
class WallClock;
struct ClassInfo;
struct FieldInfo;
struct OperationInfo;
struct TemplateRef;

}  // namespace wp
