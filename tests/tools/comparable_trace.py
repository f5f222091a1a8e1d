#!/usr/bin/env python3
"""Prints a trace's events in a form that two runs of the same steps share:
without the scenario's own `step` events (and the `monkey` events of the steps
that random input took), with loopback ports, guest user ids
and the given data folder masked. With --events, for a live run beside its
replay in virtual time: without the times (also those a log line gives), the
dates (a scenario's calendar is fixed), what only a window traces (its
first picture, its renderer, its frame times, its watch on the
accessibility bus) and the
live regions' announcements (a scenario always follows the accessibility
tree, a live run only for a screen reader)."""
import argparse
import json
import re
import sys

WINDOW_ONLY_KINDS = {"first-frame", "frame-vitals"}
SCREEN_READER_KINDS = {"announce"}
WINDOW_ONLY_LOG = re.compile(r"^(Renderer|first picture of |Accessibility bus: )")
DATE = re.compile(r"\d{4}-\d{2}-\d{2}|\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2}")
SECONDS = re.compile(r"(?<![\d.])\d+\.\d+(?![\d.])")


def comparable(path, data_dir, events_only):
    out = []
    with open(path, encoding="utf-8") as trace:
        for line in trace:
            event = json.loads(line)
            kind = event.get("kind")
            if kind in ("step", "monkey"):
                continue
            if events_only:
                if kind in WINDOW_ONLY_KINDS or kind in SCREEN_READER_KINDS:
                    continue
                if kind == "log" and WINDOW_ONLY_LOG.match(event.get("text", "")):
                    continue
                event.pop("t", None)
                if kind == "log":
                    event["text"] = SECONDS.sub("<seconds>", event.get("text", ""))
            text = json.dumps(event, ensure_ascii=False, sort_keys=False)
            if events_only:
                text = DATE.sub("<date>", text)
            if data_dir:
                text = text.replace(data_dir, "<data>")
            text = re.sub(r"127\.0\.0\.1:\d+", "127.0.0.1:<port>", text)
            text = re.sub(r"guest-[0-9a-f]+", "guest-<id>", text)
            out.append(text)
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("trace")
    parser.add_argument("--data-dir", default="")
    parser.add_argument("--events", action="store_true")
    args = parser.parse_args()
    for line in comparable(args.trace, args.data_dir, args.events):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
