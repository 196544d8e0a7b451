# SPDX-License-Identifier: MIT
"""Polling for an expected state with a deadline, in place of fixed sleeps."""

import time

POLL_INTERVAL = 0.05


class WaitTimeout(AssertionError):
    pass


def wait_until(read, timeout, what, accept=bool, interval=POLL_INTERVAL):
    """Reads a state until accept(state) holds; returns that state.

    Fails after timeout seconds, naming what was awaited and the last state read,
    so a failure reads as what the desktop showed instead of a bare timeout.
    """
    deadline = time.monotonic() + timeout
    while True:
        value = read()
        if accept(value):
            return value
        if time.monotonic() >= deadline:
            raise WaitTimeout(f"waited {timeout:g} s for {what}; last seen: {value!r}")
        time.sleep(interval)


def holds_for(probe, duration, interval=POLL_INTERVAL):
    """True when probe stays true for the whole duration.

    Only for checking that something does not happen, which no event announces.
    """
    deadline = time.monotonic() + duration
    while time.monotonic() < deadline:
        if not probe():
            return False
        time.sleep(interval)
    return bool(probe())


def sleep_until(moment):
    """Waits for a moment on the monotonic clock, for actions timed against a cast."""
    remaining = moment - time.monotonic()
    if remaining > 0:
        time.sleep(remaining)
