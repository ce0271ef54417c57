// What TikTok and the sign service answer when a test has scripted nothing else.
import { encodeFetchResult } from "./wire.js";

export const PUSH_PATH = "/push";
export const VIDEO_PATH = "/video.flv";

const STATUS_LIVE = 2;
const STATUS_OFFLINE = 4;

const statusOf = (room) => (room.live ? STATUS_LIVE : STATUS_OFFLINE);
const streamerOf = (room) => ({ uniqueId: room.user, roomId: room.roomId, status: statusOf(room) });

function page(id, data) {
  const script = `<script id="${id}" type="application/json">${JSON.stringify(data)}</script>`;
  return { headers: { "Content-Type": "text/html" }, body: `<html>\n${script}\n</html>` };
}

function livePage(room, name) {
  const known = { LiveRoom: { liveRoomUserInfo: { user: streamerOf(room) } } };
  return page("SIGI_STATE", name === room.user ? known : {});
}

function profilePage(room, name) {
  const user = { uniqueId: room.user, avatarLarger: room.avatar };
  const detail = name === room.user || name === room.userId ? { userInfo: { user } } : {};
  return page("__UNIVERSAL_DATA_FOR_REHYDRATION__", {
    __DEFAULT_SCOPE__: { "webapp.user-detail": detail },
  });
}

function userRoom(room, { query }) {
  if (query.uniqueId !== room.user) return { json: { message: "user_not_found", data: null } };
  const data = { user: streamerOf(room), liveRoom: { status: statusOf(room) } };
  return { json: { message: "", data } };
}

function checkAlive(room, { query }) {
  const data = query.room_ids.split(",").map((id) => ({ alive: room.live && id === room.roomId }));
  return { json: { data } };
}

function roomInfo(room) {
  const stream_data = JSON.stringify({ data: { ld: { main: { flv: room.origin + VIDEO_PATH } } } });
  const stream_url = { live_core_sdk_data: { pull_data: { stream_data } } };
  return { json: { data: { id_str: room.roomId, owner: { display_id: room.user }, stream_url } } };
}

function startData(room) {
  return {
    headers: { "X-Set-TT-Cookie": "ttwid=visitor-cookie-value; Path=/", "X-Request-Id": "log-1" },
    body: encodeFetchResult({
      cursor: "cursor-1",
      push_server: room.origin.replace("http", "ws") + PUSH_PATH,
      route_params: [{ key: "signature", value: "a/b c" }],
      is_first: true,
      ...room.startData,
    }),
  };
}

function signedUrl(room, { body }) {
  const { url } = JSON.parse(body);
  const signed = `${url}${url.includes("?") ? "&" : "?"}msToken=fresh`;
  return { json: { code: 200, response: { signedUrl: signed, userAgent: "Signed/1.0" } } };
}

const BY_PATH = new Map([
  ["/api-live/user/room/", userRoom],
  ["/webcast/room/check_alive/", checkAlive],
  ["/webcast/room/info/", roomInfo],
  ["/webcast/room/info_by_user/", roomInfo],
  ["/webcast/gift/list/", () => ({ json: { data: { gifts: [{ name: "Rose" }] } } })],
  ["/webcast/fetch", startData],
  ["/webcast/sign_url", signedUrl],
  ["/webcast/chat", () => ({ json: { code: 200, message: "sent", data: { id: 1 } } })],
  [VIDEO_PATH, () => ({ video: true })],
]);

export function usualAnswer(room, request) {
  if (BY_PATH.has(request.path)) return BY_PATH.get(request.path)(room, request);
  const [, name, live] = request.path.match(/^\/@([^/]*)(\/live)?$/) ?? [];
  if (name === undefined) return { status: 404, body: "Not found" };
  return (live ? livePage : profilePage)(room, decodeURIComponent(name));
}
