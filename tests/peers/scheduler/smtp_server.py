#!/usr/bin/python3
"""A local SMTP server for the scheduler's mail tests.

Listens on 127.0.0.1 only, offers AUTH (PLAIN and LOGIN) without TLS for one user, and stores
every message it accepts in a folder: <n>.eml holds the data as received, <n>.json the envelope
(sender, recipients) and the user that authenticated, if any. Every AUTH attempt, right or wrong,
adds a line "<login> <password>" to auth.log (what crossed the plain connection).

Usage: smtp_server.py <folder> <user> <password>
Prints "PORT <n>" once it listens, then serves until its standard input closes.
"""
import json
import os
import socket
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Store:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, str(self.count))
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        user = None
        if session.auth_data is not None:
            user = session.auth_data.login.decode() if isinstance(session.auth_data, LoginPassword) else str(session.auth_data)
        with open(base + ".json", "w") as f:
            json.dump({"from": envelope.mail_from, "rcpt": envelope.rcpt_tos, "user": user}, f)
        return "250 OK"


def main():
    folder, user, password = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode()

    def authenticator(server, session, envelope, mechanism, auth_data):
        if isinstance(auth_data, LoginPassword):
            with open(os.path.join(folder, "auth.log"), "ab") as f:
                f.write(auth_data.login + b" " + auth_data.password + b"\n")
        ok = isinstance(auth_data, LoginPassword) and auth_data.login == user and auth_data.password == password
        return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)

    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    controller = Controller(Store(folder), hostname="127.0.0.1", port=port, authenticator=authenticator,
                            auth_require_tls=False, auth_required=False)
    controller.start()
    print("PORT", port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
