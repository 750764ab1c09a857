"""What the X server itself says about its windows, read through libX11: the window manager's
EWMH check, the active window, the input focus, the stacking order, window names and places.
The test asks the server, not a tool that might draw its own conclusions."""
import ctypes

_x = ctypes.cdll.LoadLibrary("libX11.so.6")
_x.XOpenDisplay.restype = ctypes.c_void_p
_x.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x.XDefaultRootWindow.restype = ctypes.c_ulong
_x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x.XInternAtom.restype = ctypes.c_ulong
_x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
    ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_void_p)]
_x.XQueryTree.argtypes = [
    ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
    ctypes.POINTER(ctypes.c_uint)]
_x.XTranslateCoordinates.argtypes = [
    ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
_x.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong),
                              ctypes.POINTER(ctypes.c_int)]
_x.XFree.argtypes = [ctypes.c_void_p]
_x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x.XCloseDisplay.argtypes = [ctypes.c_void_p]


class _Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


_x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                    ctypes.POINTER(_Attributes)]

# Windows come and go while the test looks at them; a request about a window that has just
# gone must not end the test, so errors only mark the reply as failed.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_errors = []
_on_error = _ERROR_HANDLER(lambda display, event: _errors.append(1) or 0)
_x.XSetErrorHandler(_on_error)

# When a server goes away under the test, libX11 ends the process once this handler returns;
# the callbacks get to stop the desktop first.
_IO_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)
_on_loss = []


def _connection_lost(display):
    for callback in _on_loss:
        callback()
    return 0


_on_io_error = _IO_ERROR_HANDLER(_connection_lost)
_x.XSetIOErrorHandler(_on_io_error)


def on_connection_lost(callback):
    _on_loss.append(callback)


VIEWABLE = 2


class Display:
    def __init__(self, name):
        self.handle = _x.XOpenDisplay(name.encode())
        if not self.handle:
            raise OSError("cannot open the X display %s" % name)
        self.root = _x.XDefaultRootWindow(self.handle)

    def close(self):
        _x.XCloseDisplay(self.handle)

    def atom(self, name):
        return _x.XInternAtom(self.handle, name.encode(), 0)

    def _checked(self, call):
        del _errors[:]
        result = call()
        _x.XSync(self.handle, 0)
        return None if _errors else result

    def property(self, window, name):
        """The property's items (32-bit items as ints, others as bytes), or None."""
        kind, fmt = ctypes.c_ulong(), ctypes.c_int()
        count, rest, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self._checked(lambda: _x.XGetWindowProperty(
            self.handle, window, self.atom(name), 0, 1 << 16, 0, 0, ctypes.byref(kind),
            ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(rest), ctypes.byref(data)))
        if status != 0 or not data.value:
            return None
        try:
            if fmt.value == 32:
                return list(ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[:count.value])
            return ctypes.string_at(data, count.value * fmt.value // 8)
        finally:
            _x.XFree(data)

    def window_manager_ready(self):
        """EWMH: the root names a check window, and that window names itself."""
        check = self.property(self.root, "_NET_SUPPORTING_WM_CHECK")
        return bool(check) and self.property(check[0], "_NET_SUPPORTING_WM_CHECK") == check[:1]

    def active_window(self):
        active = self.property(self.root, "_NET_ACTIVE_WINDOW")
        return active[0] if active else 0

    def input_focus(self):
        focus, revert = ctypes.c_ulong(), ctypes.c_int()
        _x.XGetInputFocus(self.handle, ctypes.byref(focus), ctypes.byref(revert))
        return focus.value

    def tree(self, window):
        """(parent, children from bottom to top), or (None, []) for a window that is gone."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        ok = self._checked(lambda: _x.XQueryTree(self.handle, window, ctypes.byref(root),
                                                 ctypes.byref(parent), ctypes.byref(children),
                                                 ctypes.byref(count)))
        if not ok:
            return None, []
        found = list(children[:count.value]) if count.value else []
        if children:
            _x.XFree(children)
        return parent.value, found

    def name(self, window):
        value = self.property(window, "_NET_WM_NAME") or self.property(window, "WM_NAME")
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else None

    def viewable(self, window):
        attributes = _Attributes()
        ok = self._checked(lambda: _x.XGetWindowAttributes(self.handle, window,
                                                           ctypes.byref(attributes)))
        return bool(ok) and attributes.map_state == VIEWABLE

    def geometry(self, window):
        """(x, y, width, height) of the window's inside, in root coordinates, or None."""
        attributes = _Attributes()
        if not self._checked(lambda: _x.XGetWindowAttributes(self.handle, window,
                                                             ctypes.byref(attributes))):
            return None
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        _x.XTranslateCoordinates(self.handle, window, self.root, 0, 0, ctypes.byref(x),
                                 ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value, attributes.width, attributes.height

    def windows_named(self, title):
        """Viewable windows with exactly this name, anywhere in the tree."""
        found, pending = [], [self.root]
        while pending:
            window = pending.pop()
            _, children = self.tree(window)
            pending += children
            if window != self.root and self.name(window) == title and self.viewable(window):
                found.append(window)
        return found

    def top_level(self, window):
        """The root's child that holds the window (its frame, under a reparenting manager)."""
        while True:
            parent, _ = self.tree(window)
            if parent is None or parent == self.root or parent == 0:
                return window
            window = parent

    def holds(self, outer, window):
        """Whether window is outer or lies inside it."""
        while window and window != self.root:
            if window == outer:
                return True
            window, _ = self.tree(window)
        return False

    def stacking(self):
        """The root's children, bottom to top."""
        return self.tree(self.root)[1]
