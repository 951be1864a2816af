#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

#include <optional>
#include <string>
#include <vector>

// Playthrough scripts: `hospital --headless --frames N --script FILE` runs FILE's commands over the shipped
// scenes, one frame of 1/60 s at a time, then the rest of the N frames. This comment is the format's one
// description.
//
// One clock for the game and its backend. Scripted runs (`--headless --frames`, `--script`) and shot runs
// (`--shot`) are deterministic: a frame does not begin, and no check looks, while an exchange with the
// in-process backend (a request, a download, a video chunk) is in flight; its answer then completes on the
// main thread in the next frame, the answers of one frame in the order their requests were sent. Work on
// other threads whose result the game polls for is waited for the same way. The game clock and the real
// clock advance exactly 1/60 s per frame, so a frame count is game time whatever the machine's speed or load,
// and `wait N until CHECK` counts game frames: give it what the game needs, a few seconds. Each exchange may
// take up to $HOSPITAL_EXCHANGE_LIMIT seconds of wall time (default 30); past it the run fails with a line
// naming the request and the script line. Such an exchange has no timeout of its own, since no game time
// passes while it runs. Requests to any other host keep real time, as does windowed play (and, in a run with
// `--window`, the window's own video decoder and web page).
// $HOSPITAL_BACKEND_DELAY_MS=MS (or `backend delay MS` below) makes every answer of the in-process backend
// wait MS of wall time: a run then takes longer but runs the same frames to the same results.
//
// One command a line; blank lines and lines starting with # are skipped; a # starting a later word begins a
// comment. Words are split at spaces; "double quotes" keep spaces inside a word (\" and \\ inside them).
//
// Targets (where a finger goes):
//   X Y            screen pixels from the bottom left (the screen is 2340 x 1080)
//   @PATH          an object by its path from its scene root ("Game/App/GUI/Home", inactive objects too): an
//                  interface element at the centre of its rectangle, any other object at the centre of its
//                  collider (or its position) through the main camera
//   world X Y      a world point through the main camera
//   by DX DY       (move and drag destinations only) world units from where the finger is (drag: its start)
//
// Input (each input command runs the frames it names; a check sees the state after them):
//   wait N                 N frames (N >= 0)
//   wait Ts                T seconds of frames, rounded up ("wait 1.5s" is 90 frames)
//   wait N until CHECK     up to N frames (or Ts) until CHECK holds, checked after each frame; fails naming
//                          the check's last expected and found values when it never holds
//   frame                  one frame
//   key down KEY | key up KEY | key tap KEY
//                          KEY: back (the device back key, Escape), escape, space, return, backspace; down and
//                          up run one frame each, tap runs two (down, then up)
//   down F TARGET          finger F (0-9) goes down; one frame
//   move F TARGET [STEPS]  finger F moves there in STEPS equal steps, one frame each (default 1)
//   up F | cancel F        finger F lifts, or the system takes the touch away; one frame
//   tap F TARGET [HOLD]    down (one frame), HOLD frames held still (default 0), up (one frame)
//   drag F TARGET to TARGET [STEPS]
//                          down at the first target, STEPS frames moving to the second (default 10), up
//   mark                   log and sound checks look at lines logged and clips started from here on;
//                          `camera moved` measures from here
//   include FILE           FILE's commands here (a path relative to this script's folder; at most 8 deep)
//   backend down | backend up
//                          the in-process local backend stops answering (connections are refused) or serves
//                          again on the same address; no frame runs
//   backend delay MS       every later answer of the in-process backend waits MS milliseconds of wall time (0
//                          ends the delay); no frame runs
//   page URL               the page in the live web view navigates to URL (a "tovanawebview://..." address is
//                          a message to the app); no frame runs; fails when no web view is alive
//   type PATH TEXT         the input field on PATH gets TEXT as if typed (its value and end-of-edit events
//                          fire); one frame; fails when PATH has no input field
//   say TEXT               logs "script: TEXT", so that a watcher outside the process (a window test reading
//                          the log) knows how far the script got; no frame runs
//   pref KEY N             the preference KEY holds the whole number N, as a value an earlier install left in
//                          the store; saved at once; no frame runs
//
// Checks (a failed check ends the run with exit status 1, printing the file, the line, the expected and the
// found value); "check not ..." inverts any check:
//   check active PATH [true|false]      the object is active in the hierarchy (what the player can see)
//                                       (a * in PATH's last name matches any text: some such child is active)
//   check activeself PATH [true|false]  its own active flag
//   check exists PATH                   an object lives at PATH
//   check enabled PATH Component [true|false]  the object's first component of that type is switched on
//                                       (a collider that takes props, a lit sprite)
//   check visible PATH                  active in the hierarchy and on screen: its target point (as for
//                                       @PATH) lies inside the screen
//   check position PATH X Y [Z] [tol T] world position within T (default 0.05); _ skips a coordinate
//   check position PATH finger F [tol T]  x and y within T of the world point under finger F
//   check scale PATH X Y [Z] [tol T]    local scale within T (default 0.05); _ skips a coordinate
//   check rotation PATH X Y [Z] [tol T] local Euler angles in degrees within T (default 0.05), the same angle
//                                       whatever whole turns lie between; _ skips an axis
//   check parent PATH PARENT            PARENT is the parent's path, or none for a root
//   check floor N                       the world's current floor (0-3)
//   check side left|right               the half of the current floor the camera stands in
//   check camera inside                 the camera's view lies inside its pan limits (m_MinX..m_MaxX)
//   check camera moved left|right|none [MIN]  since the last mark, by more than MIN world units (0.01)
//   check scene NAME                    the active scene
//   check screen NAME                   a screen is shown: title (the title screen), world (the play world),
//                                       home (the platform's home screen, once no splash covers it)
//   check topmost TARGET PATH|none      the topmost interface element hit at TARGET is PATH or inside it
//   check log TEXT                      a log line containing TEXT was written since the last mark
//   check sound CLIP                    a clip named CLIP started playing (a play or a one-shot) since the last
//                                       mark
//   check field PATH Component m_Field VALUE
//                          the reflected field (".key" and "[i]" reach inside) equals VALUE, written as in
//                          scene files (numbers within 1e-4, references as object paths, enums by name,
//                          lists as [..]); a VALUE that is not JSON is a string
//   check animator PATH param NAME VALUE       an animator parameter (float, int, bool or trigger)
//   check animator PATH state NAME [layer N]   the state playing on layer N (default: any layer)
//   check requests METHOD PATH N        the in-process backend took exactly N requests of that method and raw
//                                       path ("/apis/...", no query) since the last mark
//   check request METHOD PATH I FIELD VALUE [FIELD VALUE ...]
//                          the I-th of those (from 1) has a JSON body whose FIELDs equal the VALUEs, written as
//                          for check field
//   check quit                          the game has asked to quit (a script that goes on after a quit it
//                                       did not check fails)

// Where a finger goes.
struct ScriptTarget {
    enum class Kind { Screen, Object, World, By };
    Kind kind = Kind::Screen;
    engine::Vector2 point{};  // Screen: pixels; World: world x, y; By: world offset
    std::string path;         // Object
};

struct ScriptCheck {
    enum class Kind {
        Active, ActiveSelf, Enabled, Exists, Visible, Position, Scale, Rotation, Parent, Floor, Side, CameraInside, CameraMoved, Scene, Screen,
        Topmost, Log, Field, AnimatorParam, AnimatorState, Quit, Sound, Requests, Request
    };
    Kind kind = Kind::Quit;
    bool negate = false;
    std::string path;   // the object checked
    std::string name;   // Parent: parent path; Scene/Screen/Log/Sound/Side/CameraMoved text; Topmost: path;
                        // Field/Enabled: component; AnimatorParam/State: parameter or state
    std::string field;  // Field: field path
    std::string value;  // Field / AnimatorParam: expected value as written
    bool flag = true;   // Active/ActiveSelf/Enabled: expected state
    int number = 0;     // Floor: floor; Position: finger (when byFinger); AnimatorState: layer (-1 any)
    bool byFinger = false;
    std::optional<float> xyz[3];
    float tolerance = 0.05f;
    ScriptTarget target;  // Topmost
    std::string method;   // Requests/Request; `path` is the request path, `number` the count or the index
    std::vector<std::pair<std::string, std::string>> bodyFields;  // Request: body field, expected value
};

struct ScriptCommand {
    enum class Op { Wait, Key, Down, Move, Up, Cancel, Tap, Drag, Check, Mark, Backend, Page, Type, Pref, Say };
    enum class KeyAction { Down, Up, Tap };
    Op op = Op::Wait;
    int line = 0;
    std::string text;   // the line as written
    std::string file;   // the script it was read from, when an include brought it in
    int frames = 1;     // Wait: frames; Move/Drag: steps; Tap: held frames
    bool until = false; // Wait: until `check` holds
    ScriptCheck check;  // Check, and Wait with until
    engine::KeyCode key = engine::KeyCode::None;
    KeyAction keyAction = KeyAction::Tap;
    int finger = 0;
    ScriptTarget from;  // Down/Move/Tap/Drag
    ScriptTarget to;    // Drag
    bool backendUp = false;  // Backend: down or up, when backendDelayMs < 0
    int backendDelayMs = -1; // Backend: "backend delay MS"
    std::string url;         // Page
    std::string path;        // Type: the input field's object
    std::string typed;       // Type; Say: the line to log
    std::string prefKey;     // Pref
    int prefValue = 0;       // Pref
};

// Reads the format above into commands. Errors name the file and line and quote the line with control bytes
// and bytes that are no UTF-8 escaped; nothing is run while reading.
class ScriptReader {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kMaxFinger = 9;
    static constexpr int kMaxIncludeDepth = 8;

    struct Result {
        std::vector<ScriptCommand> commands;
        std::string error;  // empty when every line was read
        bool ok() const { return error.empty(); }
    };

    // `label` names the file in messages.
    static Result Read(const std::string& text, const std::string& label, int depth = 0);
    // Reads a file; a missing file, a folder or an unreadable file is an error naming the path.
    static Result ReadFile(const std::string& path, int depth = 0);
    // The line in double quotes with control bytes, bytes that are no UTF-8 and quotes escaped (\n, \t, \xNN,
    // \"), cut after 200 bytes at a character's start.
    static std::string Quote(const std::string& line);
    // A path, a name or a value inside a message, as the scene loader shows them: control bytes and bytes that
    // are no UTF-8 escaped (\xNN), at most 64 bytes, then "... (N bytes)".
    static std::string Short(const std::string& text);
};
